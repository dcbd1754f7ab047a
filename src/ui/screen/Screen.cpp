/*
 * One endless routine measures the window and its insets, announces them and sleeps until the
 * window's size changes; the static getters for height and offsets read its last result.
 * Separately, a counter decides when input is on.
 */
#include "ui/screen/Screen.h"

#include "app/MainManager.h"
#include "engine/canvas/input/Input.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "services/device/StatusBarWrapper.h"

namespace pelmora
{

namespace
{

struct Measures
{
    Vec2 size;
    float top = 0;
    float bottom = 0;
} measures;

const StaticReset reset([] {
    measures = {};
    Screen::OnMeasured.Clear();
});

} // namespace

Event<> Screen::OnMeasured;

void Screen::Initialize()
{
    MainManager::RoutineHost().StartRoutine(KeepMeasured());
}

Routine Screen::KeepMeasured()
{
    co_await NextFrame();
    SetActiveMultitouch(false);
    for (;;)
    {
        measures = {.size = Stage::Current().Viewport().Size(),
                    .top = static_cast<float>(StatusBarWrapper::BarHeight()),
                    .bottom = platform::Use<platform::Device>().SafeArea().y};
        // Raised after the measures are stored, because the subscribers read them back through the
        // getters.
        OnMeasured.Raise();
        // The insets are read again only when the size changes.
        co_await While([] { return Stage::Current().Viewport().Size() == measures.size; });
    }
}

float Screen::ScreenHeight()
{
    return measures.size.y;
}

float Screen::TopOffset()
{
    return measures.top;
}

float Screen::BottomOffset()
{
    return measures.bottom;
}

float Screen::ScreenWidth()
{
    // Asked from the device at each call, not taken from `measures`.
    return platform::Use<platform::Device>().SafeArea().width;
}

void Screen::DisableInteractions()
{
    if (_count++ == 0)
        Input::Current().SetEnabled(false);
}

void Screen::EnableInteractions(bool force)
{
    // Two locks need two releases. The count stops at 0, since at -1 the next
    // `DisableInteractions` would not see 0 and would leave input on.
    _count = force ? 0 : std::max(_count - 1, 0);
    if (_count == 0)
        Input::Current().SetEnabled(true);
}

void Screen::SetActiveMultitouch(bool active)
{
    Input::Current().SetMultiTouch(active);
}

} // namespace pelmora
