#pragma once

#include "platform/device/AndroidObject.h"

namespace pelmora
{

// UNBUILT
class AndroidNativeHelper
{
public:
    static int AndroidSDKInt() { return platform::AndroidObject("android.os.Build$VERSION").Get("SDK_INT").AsInt(); }

    static platform::AndroidObject Configuration()
    {
        return platform::AndroidObject::CurrentActivity().Call("getResources").AsObject().Call("getConfiguration").AsObject();
    }
};

} // namespace pelmora
