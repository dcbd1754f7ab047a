#pragma once

#include "platform/device/AndroidObject.h"

namespace pelmora
{

struct Notification;

/// The bridge to the push plug-in, which posts, repeats and cancels notifications. Every call but `Initialize`
/// throws `std::logic_error` until that has been made.
class NotificationsManager
{
public:
    static NotificationsManager& Instance();

    void Initialize();
    void SendNotification(const Notification& notification) const;
    void CancelID(int id, bool repeat) const;
    void ClearAll() const;
    bool IsNeedRequestPermission() const;
    bool IsNotificationsAllowed() const;

private:
    NotificationsManager();
    platform::AndroidValue CallPlugin(const std::string& method, const platform::AndroidArguments& arguments) const;

    platform::AndroidObject _activity = platform::AndroidObject::CurrentActivity();
    platform::AndroidObject _plugin{"io.quorvel.push.PushManager"};
    bool _isInitialized = false;
};

} // namespace pelmora
