#pragma once

#include "content/documents/BookInfo.h"
#include "engine/scene/Container.h"
#include "ui/cells/PreviewCell.h"

namespace pelmora
{

class Label;
class WindowsManager;

/// The tile of one collection. A tap opens it, or offers it for coins while it is locked.
class UIBookItem : public PreviewCell<BookInfo>
{
public:
    static constexpr float AspectRatio = 1.85f;

    void Init(std::shared_ptr<BookInfo> book) override;
    /// Brings the lock and the tick up to date.
    void UpdateView();

protected:
    void OnCreated() override { Build(); }

private:
    void Build();
    void LoadTexture() override;
    void ResetView() override;
    void OnTap();
    void OpenBook(const std::shared_ptr<BookInfo>& book);

    Inject<WindowsManager> _windowsManager;
    Ref<Label> _title;
    Ref<Node> _lockIcon;
    Ref<Node> _completedMark;
};

} // namespace pelmora
