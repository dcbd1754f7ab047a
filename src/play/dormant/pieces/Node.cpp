/*
 * Switches a cell's digits, selection mark and info view to match its state, with each change of
 * state ending in ShowSelection.
 */
#include "play/dormant/pieces/Node.h"

namespace pelmora::grid
{

namespace
{

constexpr float IdleAlpha = 100.0f / 255;
constexpr float DigitOffset = 0.06f;

} // namespace

void Node::Initialize(int number)
{
    _number = number;
    const bool hasTwoDigits = number > 9;
    // A one-digit number uses the tens part alone, at x 0. For 12 the two parts stand at -0.06 and
    // 0.06.
    _parts.tens->GetNode().SetActive(true).SetX(hasTwoDigits ? -DigitOffset : 0);
    _parts.units->GetNode().SetActive(hasTwoDigits).SetX(DigitOffset);
    ShowSelection(false);
}

void Node::SelectNode(bool selected)
{
    if (!_complete)
        ShowSelection(selected);
}

void Node::SetComplete()
{
    _complete = true;
    _parts.tens->GetNode().SetActive(false);
    _parts.units->GetNode().SetActive(false);
    ShowSelection(false);
}

// Clears the completion but leaves the digits hidden; Initialize is what turns them on again.
void Node::ResetNode()
{
    _complete = false;
    _parts.infoView->SetActive(false);
    ShowSelection(false);
}

void Node::ShowSelection(bool selected)
{
    _selected = selected;
    _parts.selection->SetActive(selected);
    for (const Ref<Graphic>& digit : {_parts.tens, _parts.units})
        digit->SetColor(Color::Black().WithAlpha(selected ? 1 : IdleAlpha));
}

} // namespace pelmora::grid
