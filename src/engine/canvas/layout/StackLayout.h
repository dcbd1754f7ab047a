#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace pelmora
{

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
class StackLayout : public LayoutGroup
{
public:
    const StackSettings& Settings() const { return _settings; }
    StackLayout& SetSpacing(float spacing);
    StackLayout& SetPadding(Insets padding);

    Extent Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    StackLayout(int axis, StackSettings settings) : _axis(axis), _settings(settings) {}

private:
    void ArrangeAlong(float room);
    void ArrangeAcross(float room);
    float Gaps(size_t count) const;

    int _axis;
    StackSettings _settings;
};

/// From left to right.
class HorizontalLayout : public StackLayout
{
public:
    explicit HorizontalLayout(StackSettings settings = {}) : StackLayout(0, settings) {}
};

/// From top to bottom.
class VerticalLayout : public StackLayout
{
public:
    explicit VerticalLayout(StackSettings settings = {}) : StackLayout(1, settings) {}
};

} // namespace pelmora
