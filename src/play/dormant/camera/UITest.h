/*
 * Asks the canvas input whether the current pointer position hits anything.
 */
#pragma once

#include "engine/canvas/input/Input.h"

namespace pelmora::UITest
{

inline bool IsPointerOverUIElement()
{
    return Input::HitTest(Input::Current().PointerPosition()) != nullptr;
}

} // namespace pelmora::UITest
