/*
 * Fetches the activity and the objects reached from it on demand and keeps them in one shared
 * struct. Each getter pulls in what it depends on: a first call to `Configuration` fetches the
 * resources, which in turn fetch the activity. No set-up call is needed.
 */
#include "services/device/AndroidNativeHelper.h"

#include "engine/core/Statics.h"

#include <optional>

namespace pelmora
{

using platform::AndroidObject;

namespace
{

struct Kept
{
    AndroidObject activity;
    AndroidObject window;
    AndroidObject resources;
    AndroidObject configuration;
    std::optional<int> sdkLevel;
} kept;

const StaticReset reset([] { kept = {}; });

// `owner` is a function rather than an object, so the chain above is walked only while the slot is
// empty. An empty result is not remembered, and the next call tries again.
AndroidObject FetchOnce(AndroidObject& slot, AndroidObject (*owner)(), const char* getter)
{
    if (!slot)
        slot = owner().Call(getter).AsObject();
    return slot;
}

} // namespace

AndroidObject AndroidNativeHelper::Activity()
{
    if (!kept.activity)
        kept.activity = AndroidObject::CurrentActivity();
    return kept.activity;
}

AndroidObject AndroidNativeHelper::Window()
{
    return FetchOnce(kept.window, Activity, "getWindow");
}

AndroidObject AndroidNativeHelper::Resources()
{
    return FetchOnce(kept.resources, Activity, "getResources");
}

AndroidObject AndroidNativeHelper::Configuration()
{
    return FetchOnce(kept.configuration, Resources, "getConfiguration");
}

int AndroidNativeHelper::AndroidSDKInt()
{
    // `VERSION` is a class nested in `Build`, hence the `$` in its name.
    if (!kept.sdkLevel)
        kept.sdkLevel = AndroidObject("android.os.Build$VERSION").Get("SDK_INT").AsInt();
    return *kept.sdkLevel;
}

void AndroidNativeHelper::RunOnAndroidUiThread(Callback action)
{
    // Android runs the action at once when already on the UI thread and queues it otherwise, so
    // the caller cannot count on it having finished.
    Activity().Call("runOnUiThread", {std::move(action)});
}

} // namespace pelmora
