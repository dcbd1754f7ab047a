/*
 * Marks the event's end as shown on opening, then fills the dialog with its name and picture.
 */
#include "windows/announcements/EventTimeOverWindow.h"

#include "content/documents/EventInfo.h"
#include "engine/canvas/graphics/Label.h"
#include "progress/ApplicationData.h"
#include "ui/cells/PreviewLoader.h"

namespace pelmora
{

void EventTimeOverWindow::Initialize(const std::shared_ptr<EventInfo>& eventInfo)
{
    ApplicationData::SetEventsShowedTimeOver(eventInfo->key);
    _eventName->SetText(eventInfo->Title());
    // The shade and the name stay hidden until the loader reports a picture, and remain so if it
    // reports none.
    _foreground->SetActive(false);
    _preview->Load(PreviewLoader::Kind::Event, eventInfo->key, [this](bool shown) { _foreground->SetActive(shown); });
}

void EventTimeOverWindow::OnHidden()
{
    _preview->Release();
}

} // namespace pelmora
