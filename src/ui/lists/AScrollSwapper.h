#pragma once

#include "engine/canvas/input/ScrollView.h"
#include "ui/lists/DimensionEvents.h"

namespace pelmora
{

/// Follows the scroll view on its node, and says by how many rows a list's pool of cells must move to stay in view.
class AScrollSwapper : public Component
{
public:
    static constexpr float ScrollStopMagnitude = 50;
    static constexpr float ScrollActiveMaxMagnitude = 3000;

    /// Negative is towards the start.
    Event<int> OnScrolled;
    /// Nothing raises these two yet.
    Event<> OnScrollCompleted;
    Event<> OnEndScrollLength;

    /// How far the content has moved from its start.
    virtual float GridPosition() const = 0;
    virtual float MaxGridPosition() const = 0;
    virtual void MoveToStart() = 0;
    /// Brings the first pooled row up to date with the scroll position.
    virtual void Scrolled() = 0;

    /// The first row that the pool holds.
    int CurrentIndex() const { return _currentIndex; }
    Vec2 GetScrollOffset() const { return _scroll->NormalizedPosition(); }
    float ScrollMagnitude() const { return _scroll->Velocity().SquaredLength(); }
    bool IsEndScrollLenght() const { return GridPosition() >= MaxGridPosition(); }

    bool GoBack();
    bool GoNext();
    void OnScrolledInvoke(int rows) { OnScrolled.Raise(rows); }

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnDimensionsViewportChange(const Node& viewport) = 0;

    /// Takes the measures of a new list, and checks the position once its layout has settled.
    void Begin(int count, float cellSpacing, int currentIndex, float startOffset, float endOffset);
    /// The length of that many cells with the spacing between them.
    float Span(int cells, float cellLength) const;

    Ref<ScrollView> _scroll;
    float _cellSpacing = 0;
    float _startOffset = 0;
    float _endOffset = 0;
    int _count = 0;
    int _currentIndex = 0;

private:
    Routine CoWaitAndScrolled();

    Ref<DimensionEvents> _dimensionEvents;
};

} // namespace pelmora
