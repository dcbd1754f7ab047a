/*
 * Passes notification requests to a Java plug-in, together with the current activity where the
 * call takes one. The single instance is made on first use, and its constructor already calls the
 * plug-in; `Initialize` must follow before anything else. The other methods go through
 * `CallPlugin`, which enforces that order.
 */
#include "services/notifications/NotificationsManager.h"

#include "engine/core/Statics.h"
#include "services/notifications/Notification.h"

#include <stdexcept>

namespace pelmora
{

namespace
{

std::unique_ptr<NotificationsManager> instance;

const StaticReset reset([] { instance.reset(); });

} // namespace

NotificationsManager& NotificationsManager::Instance()
{
    if (!instance)
        instance.reset(new NotificationsManager);
    return *instance;
}

NotificationsManager::NotificationsManager()
{
    _plugin.Call("Initialize", {_activity});
}

void NotificationsManager::Initialize()
{
    // Called on the plug-in directly, since `CallPlugin` would still refuse. The flag is set
    // afterwards, so if this call throws, the other methods stay closed.
    _plugin.Call("CreateChanel", {_activity});
    _isInitialized = true;
}

platform::AndroidValue NotificationsManager::CallPlugin(const std::string& method,
                                                        const platform::AndroidArguments& arguments) const
{
    if (!_isInitialized)
        throw std::logic_error("First need call Initialize()");
    return _plugin.Call(method, arguments);
}

void NotificationsManager::SendNotification(const Notification& notification) const
{
    const platform::AndroidValue none;
    // The arguments go by position. The delay is worked out at this moment, so a target two hours
    // ahead is sent as about 7200 seconds, and a repeat period of 0 goes with a single
    // notification.
    CallPlugin("FireNotification",
               {_activity, notification.Title, notification.Message, notification.GetDelay(), notification.Id,
                _activity.ClassName(), false, none, true, notification.GetRepeatTimeSpan(), notification.Uri(), none});
}

void NotificationsManager::CancelID(int id, bool repeat) const
{
    // `repeat` picks a different plug-in method, so it has to match how the notification was
    // scheduled.
    CallPlugin(repeat ? "CancelRepeatingNotification" : "CancelNotification", {_activity, id});
}

void NotificationsManager::ClearAll() const
{
    CallPlugin("ClearAllNotifications", {_activity});
}

bool NotificationsManager::IsNeedRequestPermission() const
{
    return CallPlugin("IsNeedRequestPermission", {}).AsBool();
}

bool NotificationsManager::IsNotificationsAllowed() const
{
    return CallPlugin("IsNotificationEnabled", {_activity}).AsBool();
}

} // namespace pelmora
