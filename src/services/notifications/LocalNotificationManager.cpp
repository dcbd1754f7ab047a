/*
 * Turns the remote schedule into notifications and hands them to the plug-in on two occasions, the
 * start of the app and its pause. Both work from the enabled entries in `_entries`, build a list,
 * pass it through `PutInOrder` for filtering, sorting and ids, and end in `HandOver`. The start
 * spreads its list over frames and records its ids in the preferences, so that the next start can
 * cancel those no longer used. Both need an analytics session, and the plug-in must be initialized
 * first, which the constructor does.
 */
#include "services/notifications/LocalNotificationManager.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "content/remote/RemoteJson.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "foundation/prefs/PrefsWrapper.h"
#include "play/GameController.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/AndroidNativeHelper.h"
#include "services/notifications/NotificationsManager.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

namespace
{

// Start reminders are numbered from these two bases, which leaves twenty ids, 100 to 119, for
// repeating ones. `CancelLeftovers` has only the id to go by and takes anything below 120 as
// repeating.
constexpr int FirstRepeatingId = 100;
constexpr int FirstOneTimeId = 120;
/// So that not every player is reminded in the same minute.
constexpr int JitterMinutes = 5;
constexpr int LastSdkWithoutEmoji = 22;
constexpr char StartIdsKey[] = "start_notification_ids";

// Besides holding back both schedules, this check covers `ReminderTime`, which uses the analytics
// instance without testing it for null.
bool HasSession()
{
    const AnalyticsController* hub = AnalyticsController::Instance();
    return hub && hub->SessionStarted();
}

Notification Worded(const RemoteNotification& entry, DateTime target)
{
    const auto translate = [&](const char* key) {
        return LocalizationManager::TranslateKey(entry.Localization, key, key);
    };
    Notification notification;
    notification.Title = translate(GameConstants::LocalizationTitleKey);
    notification.Message = translate(GameConstants::LocalizationMessageKey);
    notification.TargetTime = target;
    // `Data` is empty until here, so the map is made first and then given its pair. The entry's
    // key thus becomes part of the link that `Notification::Uri` builds.
    notification.Data.emplace().emplace("key", entry.Key);
    return notification;
}

// Gives the first event, in the order of the collection, that has not ended. It may already be
// running, so `EventNoticeTime` tests the start date itself.
std::shared_ptr<EventInfo> NextEvent(DateTime now)
{
    if (const std::shared_ptr<EventsModel>& events = MainManager::DataManager()->EventsData())
    {
        for (const auto& [key, event] : events->Events)
        {
            if (event->EndDate() > now)
                return event;
        }
    }
    return nullptr;
}

std::optional<DateTime> EventNoticeTime(const RemoteNotification& entry, DateTime now)
{
    const std::shared_ptr<EventInfo> event = NextEvent(now);
    // Seconds are cut off, so 18:30:45 counts as 18:30:00.
    const TimeSpan timeOfDay = entry.Time - TimeSpan::FromSeconds(entry.Time.Seconds());
    // Only the date of the event is used, with the entry's time of day. For an entry at 18:30, an
    // event that starts on the 10th gives the 10th at 18:30, and one that ends on the 10th gives
    // the 9th at 18:30. A key that contains both words counts as a start. Once the event has begun
    // there is no start notice.
    if (event && Text::Contains(entry.Key, "start"))
        return event->StartDate() < now ? std::nullopt : std::optional(event->StartDate().Date() + timeOfDay);
    if (event && Text::Contains(entry.Key, "end"))
        return event->EndDate().Date().AddDays(-1) + timeOfDay;
    return std::nullopt;
}

// Finds the first moment of the series that is not past. The jitter is added once, before whole
// periods are counted, so it does not change the spacing.
DateTime ReminderTime(const RemoteNotification& entry, DateTime now)
{
    const DateTime firstDay = entry.StartDate.value_or(AnalyticsController::Instance()->ThisSessionStartTime()).Date();
    const DateTime first =
        (firstDay + entry.Time).AddMinutes(Random::Shared().Range(-JitterMinutes, JitterMinutes + 1));
    // A single notification has interval 0; counting it as 1 avoids a division by zero and moves a
    // missed time to the next day that still has it ahead.
    const double period = std::max(entry.RepeatInterval, 1);
    // Leaving jitter aside, a series from the 1st at 10:00 with period 3, seen on the 5th at
    // 12:00, is 4.08 days old; 4.08 / 3 rounds up to 2 periods, so the next time is the 7th at
    // 10:00.
    return first >= now ? first : first.AddDays(std::ceil((now - first).TotalDays() / period) * period);
}

std::optional<Notification> StartNotification(const RemoteNotification& entry, DateTime now)
{
    const std::optional<DateTime> target =
        Text::Contains(entry.Key, "local_event") ? EventNoticeTime(entry, now) : ReminderTime(entry, now);
    if (!target)
        return std::nullopt;
    Notification notification = Worded(entry, *target);
    notification.RepeatInterval = entry.RepeatInterval;
    // Without a unit `GetRepeatTimeSpan` returns 0, which is how a single notification is told
    // from a series.
    if (entry.RepeatInterval > 0)
        notification.RepeatIntervalType = Notification::EnumTimeType::Days;
    return notification;
}

/// Drops those that are past, puts the rest in order of time and numbers those without an id.
void PutInOrder(std::vector<Notification>& notifications)
{
    std::erase_if(notifications, [now = DateTime::Now()](const Notification& n) { return n.TargetTime < now; });
    std::ranges::stable_sort(notifications, {}, &Notification::TargetTime);
    // Numbers follow the order of time within each kind: a repeating, a single and another
    // repeating one get 100, 120 and 101. Ids set beforehand, such as the hint's, stay as they
    // are.
    int repeatingId = FirstRepeatingId;
    int oneTimeId = FirstOneTimeId;
    for (Notification& notification : notifications)
    {
        if (notification.Id == 0)
            notification.Id = notification.RepeatInterval > 0 ? repeatingId++ : oneTimeId++;
    }
}

std::string WithoutEmoji(std::string_view text)
{
    constexpr std::pair<char32_t, char32_t> Blocks[]{{0x200D, 0x200D}, {0x20E3, 0x20E3},   {0x2190, 0x21FF},
                                                     {0x2300, 0x23FF}, {0x25A0, 0x27BF},   {0x2B00, 0x2BFF},
                                                     {0xFE0F, 0xFE0F}, {0x1F000, 0x1FAFF}, {0xE0020, 0xE007F}};
    // Filtering works on whole code points, so a character that takes several bytes is never cut
    // in two. Both ends of a block are included.
    std::u32string characters = Text::ToCodePoints(text);
    std::erase_if(characters, [&](char32_t c) {
        return std::ranges::any_of(Blocks, [c](const auto& block) { return c >= block.first && c <= block.second; });
    });
    return Text::FromCodePoints(characters);
}

} // namespace

LocalNotificationManager::LocalNotificationManager()
{
    RequestPermission();
}

void LocalNotificationManager::RequestPermission()
{
    NotificationsManager::Instance().Initialize();
}

std::string LocalNotificationManager::DefaultNotifications()
{
    return json::Write(json::Load(Paths::Assets() / "Configs/notifications.json").value_or(Json::array()));
}

// Being static, this can be called without a manager, but the bridge throws `std::logic_error` if
// none has initialized it yet.
bool LocalNotificationManager::IsNeedRequestPermission()
{
    return NotificationsManager::Instance().IsNeedRequestPermission();
}

bool LocalNotificationManager::IsNotificationsAllowed() const
{
    return NotificationsManager::Instance().IsNotificationsAllowed();
}

void LocalNotificationManager::CancelID(int id, bool repeat) const
{
    NotificationsManager::Instance().CancelID(id, repeat);
}

void LocalNotificationManager::CancelAll() const
{
    NotificationsManager::Instance().ClearAll();
}

void LocalNotificationManager::CreateNotificationsOnUnpause(std::optional<float> delay)
{
    if (delay)
        CancelAll();
}

void LocalNotificationManager::ReadSchedule()
{
    // The values at hand are read first, so the caller has entries at once. A later read replaces
    // `_entries` for the next pause but does not schedule the start reminders again.
    UpdateNotificationsFromRemote();
    if (!RemoteConfigManager::IsFetched())
        RemoteConfigManager::SaveDefaultConfig.Subscribe(this,
                                                         &LocalNotificationManager::UpdateNotificationsFromRemote);
}

void LocalNotificationManager::UpdateNotificationsFromRemote()
{
    // Set even when the schedule turns out empty, so a pause does not read it again.
    _isScheduleRead = true;
    _entries.clear();
    const auto schedule = RemoteConfigManager::GetClass<std::vector<RemoteNotification>>(RemoteKey::notifications);
    for (const RemoteNotification& entry : schedule.value_or(std::vector<RemoteNotification>()))
    {
        if (entry.Enable)
            _entries.emplace(entry.Key, entry);
    }
}

void LocalNotificationManager::CreateNotificationsOnInited()
{
    if (!HasSession())
        return;
    ReadSchedule();

    std::vector<Notification> notifications;
    for (const auto& [key, entry] : _entries)
    {
        if (auto notification = entry.IsOnStart ? StartNotification(entry, DateTime::Now()) : std::nullopt)
            notifications.push_back(std::move(*notification));
    }
    // Ids must be given before leftovers are looked for, as the comparison is by id.
    PutInOrder(notifications);
    CancelLeftovers(notifications);
    InternalCreateNotifications(std::move(notifications), Pace::OneAFrame);
}

void LocalNotificationManager::CancelLeftovers(const std::vector<Notification>& scheduled) const
{
    // An id that is used again replaces its old notification; any other would go on firing.
    std::vector<std::string> ids;
    for (const Notification& notification : scheduled)
        ids.push_back(std::to_string(notification.Id));
    for (const std::string& earlier : PrefsWrapper::GetStringList(StartIdsKey))
    {
        // If the last start used 100, 101 and 120 and this one uses 100 and 120, only 101 is
        // cancelled, as a repeating one. Stored text that is not a number is passed over.
        if (const auto id = Text::ParseInt(earlier); id && std::ranges::find(ids, earlier) == ids.end())
            CancelID(*id, *id < FirstOneTimeId);
    }
    // Written even when nothing was scheduled, so that the next start compares with this one.
    PrefsWrapper::SetStringList(StartIdsKey, ids);
}

void LocalNotificationManager::CreateNotificationsOnPause()
{
    if (!HasSession())
        return;
    // A pause may come before the reminders of the start are made, as a first level opens.
    if (!_isScheduleRead)
        ReadSchedule();
    if (_entries.empty())
        return;

    std::vector<Notification> notifications;
    // For this entry `Time` is a delay from now, so 00:10:00 means ten minutes after the pause.
    // `Worded` always fills `Data`, which makes the dereference below valid.
    if (const RemoteNotification* entry = _entries.TryGet(GameController::NextZoneKey))
    {
        Notification& hint = notifications.emplace_back(Worded(*entry, DateTime::Now() + entry->Time));
        hint.Id = GameConstants::Hints::NotificationId;
        hint.Data->emplace("level_id", GameController::LastOpenedLevelKey);
    }
    // Adds nothing when the controller does not exist or has no notification to offer.
    const auto addRefill = [&](const ACurrencyController* currency, const char* key, int id) {
        if (auto refill = currency ? currency->GetNotification(_entries, key, id) : std::nullopt)
            notifications.push_back(std::move(*refill));
    };
    addRefill(LivesController::Instance().Get(), GameConstants::Lives::NotificationKey,
              GameConstants::Lives::NotificationId);
    addRefill(EnergyController::Instance().Get(), GameConstants::Energy::NotificationKey,
              GameConstants::Energy::NotificationId);

    PutInOrder(notifications);
    InternalCreateNotifications(std::move(notifications), Pace::AtOnce);
}

void LocalNotificationManager::InternalCreateNotifications(std::vector<Notification> notifications, Pace pace)
{
    // The two schedules have ids of their own, so neither stops the other: a pause while the reminders of the start
    // are still being handed over would otherwise lose the rest of them for the whole run.
    if (pace == Pace::AtOnce)
    {
        for (Notification& notification : notifications)
            HandOver(notification);
        return;
    }
    // An earlier start list still being handed over is dropped first, so that two lists with the
    // same ids do not mix.
    _startHandOver.Stop();
    _startHandOver = MainManager::RoutineHost().StartRoutine(HandOverOneAFrame(std::move(notifications)));
}

// The coroutine owns the list, because it has to outlast the call that started it, by one frame
// for each notification.
Routine LocalNotificationManager::HandOverOneAFrame(std::vector<Notification> notifications)
{
    for (Notification& notification : notifications)
    {
        HandOver(notification);
        co_await NextFrame();
    }
}

void LocalNotificationManager::HandOver(Notification& notification)
{
    if (AndroidNativeHelper::AndroidSDKInt() <= LastSdkWithoutEmoji)
    {
        notification.Title = WithoutEmoji(notification.Title);
        notification.Message = WithoutEmoji(notification.Message);
    }
    // Checked again although `PutInOrder` dropped past ones: a target may pass while the list
    // waits its turn, and its delay would then be negative.
    if (notification.TargetTime >= DateTime::Now())
        NotificationsManager::Instance().SendNotification(notification);
}

} // namespace pelmora
