/*
 * Passes calls and field reads on a handle to the bridge. Only the class name goes along, so two
 * handles of one class get the same answers. Both go through BridgeTo, which throws for an empty
 * handle before the bridge is reached, so such a call is never recorded.
 */
#include "platform/device/AndroidObject.h"

#include "platform/Platform.h"
#include "platform/device/AndroidBridge.h"

namespace pelmora::platform
{
namespace
{

AndroidBridge& BridgeTo(const AndroidObject& object, const std::string& member)
{
    if (!object)
        throw std::runtime_error("asked a missing Android object for " + member);
    return Use<AndroidBridge>();
}

} // namespace

AndroidObject AndroidObject::CurrentActivity()
{
    return AndroidObject("com.example.pelmora.Player").Get("currentActivity").AsObject();
}

AndroidValue AndroidObject::Call(const std::string& method) const
{
    return Call(method, {});
}

AndroidValue AndroidObject::Call(const std::string& method, const AndroidArguments& arguments) const
{
    return BridgeTo(*this, method).Call(_className, method, arguments);
}

AndroidValue AndroidObject::Get(const std::string& field) const
{
    return BridgeTo(*this, field).Get(_className, field);
}

} // namespace pelmora::platform
