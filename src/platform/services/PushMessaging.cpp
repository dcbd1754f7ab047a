/*
 * Makes the push token from the device's stored id, so repeated calls give the same token for as
 * long as that id is kept.
 */
#include "platform/services/PushMessaging.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace pelmora::platform
{

namespace
{

class DesktopPushMessaging : public PushMessaging
{
public:
    Task<std::string> GetToken() override { co_return "desktop:" + Use<Device>().UniqueId(); }
};

} // namespace

std::shared_ptr<PushMessaging> PushMessaging::CreateDesktop()
{
    return std::make_shared<DesktopPushMessaging>();
}

} // namespace pelmora::platform
