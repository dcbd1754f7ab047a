/*
 * Drops a click whose pointer id is above zero or that comes while two touches are present.
 */
#include "ui/widgets/ButtonCustom.h"

#include "engine/canvas/input/Input.h"

namespace pelmora
{

void ButtonCustom::OnPointerClick(const Pointer& pointer)
{
    if (pointer.id <= 0 && Input::Current().Touches().size() < 2)
        Button::OnPointerClick(pointer);
}

} // namespace pelmora
