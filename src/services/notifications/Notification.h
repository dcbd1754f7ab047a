#pragma once

#include "engine/core/DateTime.h"

namespace pelmora
{

// UNBUILT
struct Notification
{
    int Id = 0;
    std::string Host = "notification";
    std::string Title = "Insert title";
    std::string Message = "Insert message";
    DateTime TargetTime;
};

} // namespace pelmora
