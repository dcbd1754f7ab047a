/*
 * Looks up the link under a tap and raises its id; without a label or a link, nothing happens.
 */
#include "ui/widgets/RichTextLinker.h"

#include "engine/canvas/graphics/Label.h"

namespace pelmora
{

void RichTextLinker::OnPointerClick(const Pointer& pointer)
{
    const Label* label = GetNode().Get<Label>();
    if (const auto link = label ? label->LinkAt(pointer.position) : std::nullopt)
        OnLink.Raise(*link);
}

} // namespace pelmora
