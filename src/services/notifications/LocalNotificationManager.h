#pragma once

#include "engine/core/Routine.h"
#include "services/notifications/Notification.h"
#include "services/notifications/RemoteNotification.h"

namespace pelmora
{

/// Schedules the reminders of the remote schedule when the app starts, and the hint and refill notices when it goes
/// to the background.
class LocalNotificationManager : public virtual Object
{
public:
    using RemoteNotification = pelmora::RemoteNotification;

    /// The hosts of links.
    enum class CallbackType
    {
        none,
        notification,
        page
    };

    /// The plug-in may ask the player for permission now.
    LocalNotificationManager();

    /// The built-in schedule, as JSON.
    static std::string DefaultNotifications();
    static bool IsNeedRequestPermission();
    bool IsNotificationsAllowed() const;

    /// Neither does anything before the first analytics session. Each keeps to its own ids, and neither stops the
    /// other, in whichever order they come.
    void CreateNotificationsOnInited();
    void CreateNotificationsOnPause();

    void CancelID(int id, bool repeat) const;
    void CancelAll() const;
    /// With a delay, clears every notification. There are none for these two moments at present.
    void CreateNotificationsOnUnpause(std::optional<float> delay);
    void CreateNotificationsOnNewSession(std::optional<float> /*delay*/) {}

private:
    enum class Pace
    {
        AtOnce,
        OneAFrame
    };

    void RequestPermission();
    /// Reads the table now, and again once the remote values have come if they have not yet.
    void ReadSchedule();
    void UpdateNotificationsFromRemote();
    void InternalCreateNotifications(std::vector<Notification> notifications, Pace pace);
    Routine HandOverOneAFrame(std::vector<Notification> notifications);
    static void HandOver(Notification& notification);
    void CancelLeftovers(const std::vector<Notification>& scheduled) const;

    /// The enabled entries, by key.
    OrderedMap<std::string, RemoteNotification> _entries;
    bool _isScheduleRead = false;
    /// Only the reminders of the start are handed over one a frame; those of a pause go at once.
    RoutineHandle _startHandOver;
};

} // namespace pelmora
