#pragma once

#include <string>

namespace pelmora
{

// UNBUILT
class LocalNotificationManager
{
public:
    static std::string DefaultNotifications() { return "[]"; }
};

} // namespace pelmora
