#pragma once

#include "platform/device/AndroidObject.h"

namespace pelmora
{

/// The app's activity and what hangs on it, each fetched once and kept for the run.
class AndroidNativeHelper
{
public:
    static platform::AndroidObject Activity();
    static platform::AndroidObject Window();
    static platform::AndroidObject Resources();
    static platform::AndroidObject Configuration();
    static int AndroidSDKInt();

    static void RunOnAndroidUiThread(Callback action);
};

/// The activity as the plug-ins are handed it.
class AndroidTools
{
public:
    static platform::AndroidObject Activity() { return AndroidNativeHelper::Activity(); }
};

} // namespace pelmora
