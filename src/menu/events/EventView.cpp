/*
 * Binds a tile to an event: Init stores it and writes its title and progress, while LoadTexture
 * fetches the picture by the event's key.
 */
#include "menu/events/EventView.h"

#include "menu/events/EventQueries.h"
#include "ui/windows/WindowsManager.h"
#include "windows/events/EventWindow.h"

namespace pelmora
{

void EventView::Init(std::shared_ptr<EventInfo> event)
{
    // Has to come before the new event is stored, so that the tile is deactivated while it still
    // holds the old one.
    Deactivate();
    Info = std::move(event);
    UpdateView();
}

void EventView::UpdateView()
{
    if (!Info)
        return;

    const float progress = EventQueries::Progress(*Info);
    _titleText->SetText(Info->Title());
    _progressText->SetText(EventQueries::PercentText(progress));
    kit::SetMeter(*_progressSlider, progress);
}

void EventView::LoadTexture()
{
    _preview->Load(PreviewLoader::Kind::Event, Info->Key());
}

void EventView::ClickHandler()
{
    _windowsManager->OpenWindow<EventWindow>()->Initialize(Info);
}

} // namespace pelmora
