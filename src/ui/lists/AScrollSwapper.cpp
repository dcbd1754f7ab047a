/*
 * Base for lists that swap cells while scrolling: it passes scroll movement and viewport resizes
 * on to the Scrolled and OnDimensionsViewportChange hooks, but only while enabled. Begin stores
 * the list's measures, and the index steps work within its count.
 */
#include "ui/lists/AScrollSwapper.h"

namespace pelmora
{

void AScrollSwapper::OnCreated()
{
    // The ScrollView must sit on this same node.
    _scroll = GetNode().Get<ScrollView>();
    _dimensionEvents = _scroll->Viewport().Ensure<DimensionEvents>();
}

void AScrollSwapper::OnEnable()
{
    _scroll->OnValueChanged.Subscribe(this, &AScrollSwapper::Scrolled);
    _dimensionEvents->OnDimensionsChange.Subscribe(this, [this](const Node& viewport) {
        OnDimensionsViewportChange(viewport);
        Scrolled();
    });
}

void AScrollSwapper::OnDisable()
{
    _scroll->OnValueChanged.Unsubscribe(this);
    _dimensionEvents->OnDimensionsChange.Unsubscribe(this);
    _scroll->StopMovement();
}

bool AScrollSwapper::GoBack()
{
    // Both steps change only the index and report whether it moved; scrolling there is left to the
    // caller.
    if (_currentIndex <= 0)
        return false;
    --_currentIndex;
    return true;
}

bool AScrollSwapper::GoNext()
{
    if (_currentIndex >= _count - 1)
        return false;
    ++_currentIndex;
    return true;
}

void AScrollSwapper::Begin(int count, float cellSpacing, int currentIndex, float startOffset, float endOffset)
{
    _count = count;
    _cellSpacing = cellSpacing;
    _currentIndex = currentIndex;
    _startOffset = startOffset;
    _endOffset = endOffset;
    _scroll->StopMovement();
    // Runs after the fields are stored, so the hook sees the new values.
    OnDimensionsViewportChange(_dimensionEvents->GetRect());
    StartRoutine(CoWaitAndScrolled());
}

Routine AScrollSwapper::CoWaitAndScrolled()
{
    co_await NextFrame();
    co_await NextFrame();
    Scrolled();
}

float AScrollSwapper::Span(int cells, float cellLength) const
{
    // Three cells of 100 with a spacing of 10 span 320. The max keeps zero cells at 0 instead of
    // minus one spacing.
    return static_cast<float>(cells) * cellLength + static_cast<float>(std::max(cells - 1, 0)) * _cellSpacing;
}

} // namespace pelmora
