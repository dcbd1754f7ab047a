/*
 * Checks the back key every frame and raises `OnBack` while nobody holds a stop.
 */
#include "ui/dormant/BackButton.h"

#include "engine/canvas/input/Input.h"
#include "engine/core/Statics.h"

namespace pelmora
{

namespace
{
std::unique_ptr<BackButton> instance;
const StaticReset reset([] { instance.reset(); });
} // namespace

BackButton& BackButton::Instance()
{
    if (!instance)
    {
        instance = std::make_unique<BackButton>();
        FrameUpdater::Instance().Add(instance.get());
    }
    return *instance;
}

void BackButton::Tick()
{
    // After two calls of `Disable`, one `Enable` still leaves a stopper. A release during that
    // time is dropped, not kept for later.
    if (_stoppers == 0 && Input::Current().WasBackReleasedThisFrame())
        OnBack.Raise();
}

} // namespace pelmora
