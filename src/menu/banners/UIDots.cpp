/*
 * Keeps a pool of dots that grows but does not shrink: `SetupDots` makes those that are missing
 * and deactivates the surplus, and `SetCurrentDot` repaints the old and the new dot.
 */
#include "menu/banners/UIDots.h"

#include "ui/kit/Kit.h"

namespace pelmora
{

void UIDots::OnCreated()
{
    GetNode().Add<HorizontalLayout>(StackSettings{.spacing = 18});
    Hide();
}

void UIDots::SetupDots(int count)
{
    count < 2 ? Hide() : Show();
    _activeDotsAmount = count;
    while (DotsCount() < count)
    {
        _dots.push_back(kit::Picture(GetNode(), "Dot", Sprite::Pill(), {20, 20}));
        Highlight(DotsCount() - 1, false);
    }
    for (int i = 0; i < DotsCount(); ++i)
        _dots[i]->GetNode().SetActive(i < count);
}

void UIDots::SetCurrentDot(int index)
{
    Highlight(_currentIndex, false);
    _currentIndex = index;
    Highlight(_currentIndex, true);
}

void UIDots::Step(int by)
{
    // Adding the count keeps the remainder from going negative: with 5 dots, a step of -1 from 0
    // gives (5 + 0 - 1) % 5 = 4.
    if (_activeDotsAmount > 0)
        SetCurrentDot((_activeDotsAmount + _currentIndex + by) % _activeDotsAmount);
}

void UIDots::Highlight(int index, bool active)
{
    // The bounds also skip the starting index of -1.
    if (index >= 0 && index < DotsCount())
        kit::Paint(*_dots[index], active ? kit::Tone::Accent : kit::Tone::Muted);
}

} // namespace pelmora
