/*
 * Turns the viewport size into an aspect and runs the subclass's update once on creation and again
 * after each screen measurement.
 */
#include "ui/adapters/AspectDependentElement.h"

#include "engine/scene/Stage.h"
#include "ui/screen/Screen.h"

namespace pelmora
{

float AspectDependentElement::Aspect()
{
    const Vec2 screen = Stage::Current().Viewport().Size();
    // A viewport of no width would divide by zero, so the phone's shape stands in.
    return screen.x > 0 ? screen.y / screen.x : PhoneAspect;
}

void AspectDependentElement::OnCreated()
{
    Screen::OnMeasured.Subscribe(this, &AspectDependentElement::UpdateInternal);
    UpdateInternal();
    _ready = true;
}

} // namespace pelmora
