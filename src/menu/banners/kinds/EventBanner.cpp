/*
 * Copies `_currentEvent` into the labels, preview and meter, and hides the node when there is no
 * event. Between `OnActivate` and `OnDeactivate` the minute timer repeats `UpdateTimeLeft`, which
 * raises `OnTimeOver` when no time is left.
 */
#include "menu/banners/kinds/EventBanner.h"

#include "content/documents/EventInfo.h"
#include "foundation/MainTimer.h"
#include "menu/banners/BannerCard.h"
#include "menu/events/EventQueries.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

void EventBanner::Initialize(std::shared_ptr<EventInfo> event)
{
    _currentEvent = std::move(event);
    UpdateView();
}

void EventBanner::UpdateView()
{
    if (!_currentEvent)
    {
        _preview->Release();
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    BannerCard::Load(*_preview, PreviewLoader::Kind::Event, _currentEvent->Key());
    _title->SetText(_currentEvent->Title());

    const float progress = EventQueries::Progress(*_currentEvent);
    _progress->SetText(EventQueries::PercentText(progress));
    kit::SetMeter(*_progressSlider, progress);
    UpdateTimeLeft();
}

void EventBanner::UpdateTimeLeft()
{
    if (!_currentEvent)
        return;

    // An event that ended two minutes ago would give a negative span; clamping it to zero keeps
    // the label at zeros and lets the comparison below hold.
    const TimeSpan left = std::max(_currentEvent->EndDate() - DateTime::Now(), TimeSpan::Zero());
    kit::SetWords(*_timeLeft, kit::Tr(TIME_LEFT_FORMAT_KEY, left.Days(), left.Hours(), left.Minutes()));
    // Raised on every call that finds no time left, so `UpdateView` can raise it as well as the
    // timer.
    if (left == TimeSpan::Zero())
        OnTimeOver.Raise();
}

void EventBanner::OnActivate()
{
    _mainTimer->EveryMinuteTime.Subscribe(this, &EventBanner::UpdateTimeLeft);
}

void EventBanner::OnDeactivate()
{
    if (_mainTimer)
        _mainTimer->EveryMinuteTime.Unsubscribe(this);
    _preview->Release();
    _currentEvent = nullptr;
}

} // namespace pelmora
