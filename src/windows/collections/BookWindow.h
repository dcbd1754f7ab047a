#pragma once

#include "engine/core/Task.h"
#include "ui/windows/BaseWindow.h"

#include <memory>

namespace pelmora
{

class BookInfo;
class DynamicLibrary;
class EnergyPanel;
class Label;
class LevelInfo;
class LivesPanel;
class PreviewLoader;

/// The screen of one collection: its cover, how far the player has got, and the grid of its pictures.
class BookWindow : public BaseWindow
{
public:
    BookWindow() { FullBackground = true; }

    void Initialize(std::shared_ptr<BookInfo> bookInfo);
    Task<> RefreshLibrary();
    void OnActivate() { RefreshLibrary(); }

    void OnBack() override;
    void OnHidden() override;

protected:
    void Build() override;
    virtual void OnElementClicked(std::shared_ptr<LevelInfo> picture);

private:
    void BuildSummary(Node& header);

    Ref<DynamicLibrary> _dynamicLibrary;
    Ref<PreviewLoader> _preview;
    Ref<Label> _titleText;
    Ref<Node> _progressBar;
    Ref<Label> _progressText;
    Ref<Node> _completedText;
    Ref<Node> _giftObject;
    Ref<Node> _topPanel;
    Ref<EnergyPanel> _energyPanel;
    Ref<LivesPanel> _livesPanel;

    /// Null while the window is closed.
    std::shared_ptr<BookInfo> _bookInfo;
};

} // namespace pelmora
