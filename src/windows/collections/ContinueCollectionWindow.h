#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "ui/windows/BaseWindow.h"

#include <memory>

namespace pelmora
{

class BookImageInfo;
class BookInfo;
class GameManager;
class AnalyticsController;
class Label;
class Menu;
class PreviewLoader;

/// Invites the player to go on with one picture of a collection that they have started.
/// The second capital of its name is a Cyrillic letter; `ContinueCollectionWindow` is the spelling to type.
class ContinueСollectionWindow : public BaseWindow
{
public:
    void Initialize(std::shared_ptr<BookImageInfo> bookImageInfo);

    void OnBack() override;
    void OnHidden() override;

protected:
    void Build() override;

private:
    Task<> ShowProgress(std::shared_ptr<BookInfo> book);
    void OnPlay();
    void ShowPendingEventReward();

    Inject<GameManager> _gameManager;
    Inject<Menu> _menu;
    Inject<AnalyticsController> _analytics;

    Ref<PreviewLoader> _preview;
    Ref<Label> _title;
    Ref<Node> _progressBar;
    Ref<Label> _progressText;

    /// Null while the window is closed.
    std::shared_ptr<BookImageInfo> _bookImageInfo;
};

using ContinueCollectionWindow = ContinueСollectionWindow;

} // namespace pelmora
