/*
 * Hands the one shared activity to the plug-in class that a subclass names. `InitializeActivity`
 * has to run before any wrapper's `Initialize`, which otherwise passes on an empty activity.
 */
#include "services/dormant/device/AWrapperAndroidBase.h"

#include "engine/core/Statics.h"

namespace pelmora
{

namespace
{

platform::AndroidObject activity;
const StaticReset reset([] { activity = {}; });

} // namespace

void AWrapperAndroidBase::InitializeActivity()
{
    activity = platform::AndroidObject::CurrentActivity();
}

void AWrapperAndroidBase::Initialize()
{
    _class = platform::AndroidObject(ClassName());
    _class.Call("InitializeActivity", {activity});
}

} // namespace pelmora
