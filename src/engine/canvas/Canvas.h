#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace pelmora
{

/// Nodes are drawn, and take input, only under an enabled canvas. Canvases are drawn by their sorting order, lowest
/// first. A nested canvas without an order of its own is drawn in its place in the tree.
class Canvas : public Component
{
public:
    /// Makes this a root canvas: its node is scaled to the stage's viewport so that at least `referenceSize` units
    /// show.
    Canvas& ExpandFrom(Vec2 referenceSize);
    /// The same, except that a viewport shaped like a phone keeps the reference width and shows less of the height,
    /// down to `shortestHeight` at 9:16 and taller. Between 3:4 and 9:16 the height that must show shrinks evenly,
    /// so that a resize never makes the layout jump.
    Canvas& ExpandFrom(Vec2 referenceSize, float shortestHeight);
    /// Empty for a nested canvas.
    std::optional<Vec2> ReferenceSize() const { return _referenceSize; }
    /// The least height that a phone-shaped viewport shows; the reference height when it may show no less.
    float ShortestHeight() const { return _shortestHeight; }
    /// The root canvas's pixels for one unit.
    float ScaleFactor() const;

    int SortingOrder() const { return _order.value_or(0); }
    bool HasOwnOrder() const { return _order.has_value(); }
    Canvas& SetSortingOrder(int order);

    /// Scales a root canvas to the viewport as it is now.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The height that a viewport of `screen` pixels must show at least.
    float LeastHeight(Vec2 screen) const;

    std::optional<Vec2> _referenceSize;
    float _shortestHeight = 0;
    std::optional<int> _order;
};

} // namespace pelmora
