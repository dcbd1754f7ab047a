#pragma once

#include "content/documents/EventInfo.h"
#include "engine/scene/Container.h"
#include "ui/cells/PreviewCell.h"

namespace pelmora
{

class WindowsManager;

/// The tile of a past event: its picture, its title and how much of it was collected. A tap opens the event.
class EventView : public PreviewCell<EventInfo>
{
public:
    static constexpr float AspectRatio = 2.3f;

    void Init(std::shared_ptr<EventInfo> event) override;
    void UpdateView();

protected:
    void OnCreated() override;

private:
    void LoadTexture() override;
    void ResetView() override {}
    void ClickHandler();

    Inject<WindowsManager> _windowsManager;
    Ref<Label> _titleText;
    Ref<Label> _progressText;
    Ref<Node> _progressSlider;
};

} // namespace pelmora
