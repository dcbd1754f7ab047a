#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace pelmora::platform
{

/// The address under which push messages reach this device. The messages themselves come through `Device`.
class PushMessaging
{
public:
    static std::shared_ptr<PushMessaging> CreateDesktop();
    virtual ~PushMessaging() = default;

    /// Empty when there is none to be had.
    virtual Task<std::string> GetToken() = 0;
    /// The token has changed.
    Event<const std::string&> OnTokenReceived;
};

} // namespace pelmora::platform
