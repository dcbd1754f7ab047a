#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace pelmora
{

/// What a node asks of the layout that holds it. Without one, a node asks for its label's or its own layout's size,
/// or else keeps the size that it has.
class LayoutItem : public Component
{
public:
    LayoutItem& SetWidth(std::optional<float> width);
    LayoutItem& SetHeight(std::optional<float> height);
    /// Its share of the room that is left along the stack.
    LayoutItem& SetFlex(float share);
    /// The layout leaves it alone: a background, a badge.
    LayoutItem& SetIgnored(bool ignored = true);
};

struct StackSettings
{
    float spacing = 0;
    Insets padding;
    /// Where the children stand when there is room to spare, as an `Anchor`.
    Vec2 align = Anchor::Center;
    /// Children without a fixed size across the stack are as broad as the stack.
    bool stretch = false;
};

/// Lines up the active children of its node. When they do not fit, those sized by their labels give way.
class StackLayout : public Component
{
public:
    StackLayout& SetSpacing(float spacing);
    StackLayout& SetPadding(Insets padding);
};

/// From left to right.
class HorizontalLayout : public StackLayout
{
public:
    explicit HorizontalLayout(StackSettings settings = {});
};

/// From top to bottom.
class VerticalLayout : public StackLayout
{
public:
    explicit VerticalLayout(StackSettings settings = {});
};

struct GridSettings
{
    int columns = 1;
    /// A width of 0 shares the node's among the columns; a height of 0 is the width times `cellAspect`.
    Vec2 cellSize;
    float cellAspect = 1;
    Vec2 spacing;
    Insets padding;
    Vec2 align = Anchor::Top;
};

/// Puts the active children of its node in rows of equal cells.
class GridLayout : public Component
{
public:
    explicit GridLayout(GridSettings settings);
};

/// Sizes its node to what its label or its layout asks for.
class SizeFitter : public Component
{
public:
    enum class Axes
    {
        Width,
        Height,
        Both
    };

    explicit SizeFitter(Axes axes);
};

/// Keeps its node's width over height.
class AspectFitter : public Component
{
public:
    enum class Mode
    {
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectFitter(Mode mode, float aspect);
    AspectFitter& SetAspect(float aspect);
};

namespace Layout
{
/// Lays out what has changed under `root` now, instead of later in the frame.
void Refresh(Node& root);
} // namespace Layout

} // namespace pelmora
