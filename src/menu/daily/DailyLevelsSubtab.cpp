/*
 * Runs the calendar view: which day is selected, what the play button offers and how a picture is
 * launched. The selected date is one static value, and the calendar, button and notice are
 * refreshed from it. Activation picks a day and passes it to ChangeMonth, which redraws
 * everything; a tap on a day within the month updates only the selection and the button. Pressing
 * play sends the day's next picture through the access steps, with a video first if the day is
 * locked. Activation and deactivation must pair up, because they add and remove the event
 * subscriptions.
 */
#include "menu/daily/DailyLevelsSubtab.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/LevelInfo.h"
#include "content/network/NetworkConnection.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "menu/Menu.h"
#include "menu/access/PictureAccess.h"
#include "menu/daily/DailyTab.h"
#include "menu/daily/calendar/DailyCalendar.h"
#include "menu/daily/calendar/DailyDay.h"
#include "menu/daily/trophies/DailyProgressPanel.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Pieces.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theme/switchers/ThemeCanvasGroupSwitcher.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{

/// A play button with nothing to play is grey in the light theme and half see-through in the dark one.
constexpr ThemedColor RestingSurface{kit::Tone::Muted.light, kit::Tone::Accent.dark};

// It lives outside the view, so the static accessors work without an instance. SelectedDateTime
// takes the minimum date to mean that nothing has been chosen.
DateTime selectedDateTime;
const StaticReset reset([] { selectedDateTime = {}; });

DateTime FirstOfMonth(DateTime date)
{
    return DateTime(date.Year(), date.Month(), 1, 0, 0, 0, DateTimeKind::Local);
}

DailyLibrary::Month MonthOf(DateTime date)
{
    return DailyTab::Calendar().Item(date.Year(), date.Month());
}

bool HasPictures(DateTime date)
{
    return DailyTab::Calendar().ContainsDayPictures(date);
}

// The day is judged by its first picture alone: it must be unlocked or already begun. A day
// without a first picture counts as locked.
bool IsUnlockedDay(DateTime date)
{
    const LevelInfoPtr first = MonthOf(date)->Item(date.Day(), 0);
    const auto progress = MainManager::ProgressManager();
    return first && (progress->IsUnlockedLevel(first->Key()) || !progress->IsNotStarted(first));
}

// A day counts as completed when it has an entry, is not in the future and has all its pictures
// finished, such as 3 of 3. Without the entry check, a day with no pictures would match as 0 of 0.
bool IsCompletedDay(DateTime date)
{
    const DailyLibrary::Month month = MonthOf(date);
    return month->ContainsKey(date.Day()) && date <= DateTime::Now() &&
           month->CompletedLevelsCount(date.Day()) == month->Count(date.Day());
}

/// The first day of the date's month that has pictures and is not `isDone`.
std::optional<DateTime> FirstOpenDay(DateTime date, bool (*isDone)(DateTime))
{
    // Adding a day to the last of the month changes the month number, which ends the loop.
    for (DateTime day = FirstOfMonth(date); day.Month() == date.Month(); day = day.AddDays(1))
    {
        if (HasPictures(day) && !isDone(day))
            return day;
    }
    return std::nullopt;
}

// Prefers the given date if it is locked, then the month's first locked day, then its first
// uncompleted one, and otherwise returns the date unchanged. If the 10th is unlocked and the 4th
// is locked, the result is the 4th, even when the 10th is unfinished.
DateTime GetFirstDontUnlockedOrNotCompletedDay(DateTime date)
{
    if (HasPictures(date) && !IsUnlockedDay(date))
        return date;
    if (const std::optional<DateTime> locked = FirstOpenDay(date, IsUnlockedDay))
        return *locked;
    return FirstOpenDay(date, IsCompletedDay).value_or(date);
}

// Besides needing pictures and a date that is not in the future, the day's month must not be
// finished. On the 12th of the current month, 12 completed days turn play off for the whole month;
// a past month of 30 days needs 30.
bool CanPlay(DateTime date)
{
    const DateTime today = DateTime::Today();
    const bool isThisMonth = FirstOfMonth(date) == FirstOfMonth(today);
    const int daysSoFar = isThisMonth ? today.Day() : DateTime::DaysInMonth(date.Year(), date.Month());
    const DailyLibrary::Month month = MonthOf(date);
    return month->ContainsKey(date.Day()) && date.Date() <= today && month->CompletedDaysCount() != daysSoFar;
}

} // namespace

DateTime DailyLevelsSubtab::SelectedDateTime()
{
    if (selectedDateTime == DateTime::MinValue())
        selectedDateTime = DateTime::Today();
    return selectedDateTime;
}

void DailyLevelsSubtab::SetSelectedDateTime(DateTime date)
{
    selectedDateTime = date;
}

int DailyLevelsSubtab::GetLevelNumber(const LevelInfoPtr& picture)
{
    return DailyTab::Calendar().GetLevelNumber(SelectedDateTime(), picture);
}

LevelInfoPtr DailyLevelsSubtab::GetNextLevel()
{
    return DailyTab::Calendar().GetNextDailyLevel(SelectedDateTime());
}

void DailyLevelsSubtab::OnActivate(bool silent)
{
    Menu::Screen = TabScreen::daily;
    DailySubtab::OnActivate(silent);
    AnalyticsController::Instance()->TabOpened(TabScreen::daily);
    DailyCalendar::OnDayClick.Subscribe(this, &DailyLevelsSubtab::OnDayClick);

    const DateTime selected = SelectedDateTime();
    // A day that is only partly played stays selected; one that is empty or completed gives way to
    // another in its month.
    const bool isSpent = !HasPictures(selected) || IsCompletedDay(selected);
    ChangeMonth(isSpent ? GetFirstDontUnlockedOrNotCompletedDay(selected) : selected);

    if (!MainManager::DataManager()->IsLibraryUpdated())
        MainManager::DataManager()->OnLibraryUpdated.Subscribe(this, &DailyLevelsSubtab::OnLibraryUpdated);
    // Coming back to the view frees the button, even if an earlier launch never reported its end.
    _loading = false;
}

void DailyLevelsSubtab::OnDeactivate()
{
    DailySubtab::OnDeactivate();
    _calendar->Dispose();
    MainManager::DataManager()->OnLibraryUpdated.Unsubscribe(this);
    DailyCalendar::OnDayClick.Unsubscribe(this);
}

void DailyLevelsSubtab::OnLibraryUpdated()
{
    // Today is set first because activation starts from the stored date. The full deactivation
    // drops the old subscriptions before activation adds them again.
    SetSelectedDateTime(DateTime::Today());
    OnDeactivate();
    OnActivate(true);
}

void DailyLevelsSubtab::ChangeMonth(DateTime date)
{
    _calendar->Dispose();
    // The date must be stored before the button and the notice are updated below, since both read
    // it back through SelectedDateTime.
    SetSelectedDateTime(date);
    _progress->Initialize(date, DailyTab::Calendar());
    _calendar->Initialize(date, DailyTab::Calendar());

    kit::SetWords(*_title,
                  Rule{.key = DailyTab::TitleMonthKey(date.Month()), .postfix = " " + std::to_string(date.Year())});
    // Comparing first days keeps the day of the month out of it: on any day of the current month
    // the next arrow is hidden.
    _preMonthButton->SetActive(FirstOfMonth(date) > DailyTab::StartDate());
    _nextMonthButton->SetActive(FirstOfMonth(date) < FirstOfMonth(DateTime::Today()));
    UpdateButtonView();
    UpdateNotice();
}

void DailyLevelsSubtab::StepMonth(int months)
{
    // Going to the first of the month before stepping avoids days that the target month lacks:
    // from 31 March, one step back leads to 1 February.
    ChangeMonth(GetFirstDontUnlockedOrNotCompletedDay(FirstOfMonth(SelectedDateTime()).AddMonths(months)));
}

void DailyLevelsSubtab::OnDayClick(DailyDay& day)
{
    if (day.IsLocked())
    {
        _windowsManager->OpenWindow<InfoWindow>()->Initialize("daily_locked_window_title",
                                                              "daily_locked_window_message", "daily_locked_window_btn");
        return;
    }
    // The tapped day belongs to the grid already on screen, so moving the highlight is enough and
    // the month is not rebuilt.
    SetSelectedDateTime(day.Date());
    _calendar->DeselectAll();
    day.SetSelected(true);
    UpdateButtonView();
}

void DailyLevelsSubtab::UpdateButtonView()
{
    const DateTime date = SelectedDateTime();
    const bool canPlay = CanPlay(date);
    const bool needsVideo = canPlay && !IsUnlockedDay(date);

    _playButton->SetInteractable(canPlay);
    _playButtonShadow->SetActive(canPlay);
    kit::Paint(*_playButtonSurface, canPlay ? kit::Tone::Accent : RestingSurface);
    _playButtonCanvasGroup->SetAlphas(canPlay ? Themed<float>{1, 1} : Themed<float>{1, 0.5f});
    _playButton->Symbol().GetNode().SetActive(needsVideo);
    kit::SetWords(_playButton->Caption(), needsVideo ? PLAY_BTN_AD_KEY : PLAY_BTN_KEY);

    // The month number completes the key, so March gives "daily_month_short_3". The translated
    // name is then passed into the subtitle with the day and year.
    const std::string month =
        LocalizationManager::TranslateKey(Text::Fill(TITLE_MONTH_SHORT_KEY, {std::to_string(date.Month())}));
    kit::SetWords(*_playButtonSubtitleText, kit::Tr(PLAY_BTN_SUBTITLE_KEY, month, date.Day(), date.Year()));
    _playButtonSubtitleText->GetNode().SetActive(canPlay);
}

/// Says, in the play button's place, why a month has nothing to play.
void DailyLevelsSubtab::UpdateNotice()
{
    // With a test that calls no day done, the search finds the first day with pictures, so an
    // empty result means that the month has none.
    const bool isEmpty = !FirstOpenDay(SelectedDateTime(), [](DateTime) { return false; });
    // While the device is online and the library is still to be updated, an empty month may yet
    // fill, so the notice holds back.
    const bool isKnown = MainManager::DataManager()->IsLibraryUpdated() || !NetworkConnection::IsConnected();
    _notice->GetNode().SetActive(isEmpty && isKnown);
    _playButton->GetNode().SetActive(!_notice->GetNode().IsActiveSelf());
    kit::SetWords(*_notice, NetworkConnection::IsConnected() ? "daily_empty_month" : "daily_offline");
}

void DailyLevelsSubtab::OnClick()
{
    // The picture is chosen once and captured by the steps below, so the one that is unlocked is
    // the one the access check was made for.
    const LevelInfoPtr picture = GetNextLevel();
    if (_loading || !picture)
        return;

    PictureAccess access(this, picture);
    access.CheckConnection({.onContinue = Guard(this, &DailyLevelsSubtab::OnClick)});
    // The video step is added only for a locked day; an unlocked one goes on to the check of
    // lives.
    if (!IsUnlockedDay(SelectedDateTime()))
        access.RequireVideo().WatchVideo(RewardedPlacement::daily_unlock_day).Do([this, picture] {
            UnlockDay(*picture);
        });
    access.CheckLives()
        .Do([this] { StartRoutine(BlockPlayWhileLoading()); })
        .Launch("daily", Guard(this, [this] { _loading = false; }))
        .Run();
}

void DailyLevelsSubtab::UnlockDay(const LevelInfo& picture)
{
    // On a locked day the first picture has not been started, so it is also the next one to play.
    // Unlocking it makes IsUnlockedDay true, and the refresh removes the video sign from the
    // button.
    MainManager::ProgressManager()->UnlockLevel(picture.Key(), UnlockSource::Daily);
    UpdateButtonView();
}

/// A launch that ends at the no-internet dialog never reports back, so the dialog frees the button too.
Routine DailyLevelsSubtab::BlockPlayWhileLoading()
{
    _loading = true;
    co_await NextFrame();
    co_await Until([this] { return !_loading || _windowsManager->IsOpened<NotConnectionWindow>(); });
    _loading = false;
}

} // namespace pelmora
