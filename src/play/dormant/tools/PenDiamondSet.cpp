/*
 * Treats the cursor's five diamonds as one: they share a colour, and the tool type decides which
 * neighbours show.
 */
#include "play/dormant/tools/PenDiamondSet.h"

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

void PenDiamondSet::InitializeMaterial() const
{
    for (const PenDiamond* part : {&Main, &Left, &Right, &Top, &Bottom})
    {
        part->renderer->SetColor(Material);
        part->simpleRenderer->SetColor(Material);
    }
}

// Each pair is switched off as well as on, so a change of tool needs no Disable first. Single
// leaves Main alone.
void PenDiamondSet::EnableByGameToolType(GameToolType type) const
{
    Main.object->SetActive(true);
    for (const PenDiamond* part : {&Left, &Right})
        part->object->SetActive(type == GameToolType::TripleHorizontal);
    for (const PenDiamond* part : {&Top, &Bottom})
        part->object->SetActive(type == GameToolType::TripleVerctical);
}

void PenDiamondSet::Disable() const
{
    for (const PenDiamond* part : {&Main, &Left, &Right, &Top, &Bottom})
        part->object->SetActive(false);
}

void PenDiamondSet::SetColor(Color color)
{
    // Kept so that a later InitializeMaterial applies the same colour.
    Material = color;
    InitializeMaterial();
}

} // namespace pelmora
