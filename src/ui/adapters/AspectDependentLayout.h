#pragma once

#include "ui/adapters/AspectDependentElement.h"

namespace pelmora
{

// The elements that set the layout on their node, or what their node asks of one.

class AspectDependentGridColumnCount : public AspectDependentFloatElement
{
public:
    using AspectDependentFloatElement::AspectDependentFloatElement;

protected:
    void Apply(float value) override;
};

class AspectDependentGridSpacing : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

class AspectDependentGridSize : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

class AspectDependentSpacing : public AspectDependentFloatElement
{
public:
    using AspectDependentFloatElement::AspectDependentFloatElement;

protected:
    void Apply(float value) override;
};

/// Its pairs are the left and the right padding of a stack or a grid.
class AspectDependentHorizontalPadding : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

/// Sets the size that its node asks for: the preferred one, but no less than the minimum.
class AspectDependentLayoutElement : public AspectDependentElement
{
public:
    struct Sizes
    {
        /// Which of the two it drives.
        bool width = false;
        bool height = false;
        AspectTable<Vec2> values{{TabletAspect, {0, 0}}, {PhoneAspect, {1, 1}}};
    };

    AspectDependentLayoutElement(Sizes preferred, Sizes minimum)
        : _prefferedSizes(std::move(preferred)), _minSizes(std::move(minimum))
    {}

protected:
    void UpdateInternal() override;

private:
    Sizes _prefferedSizes;
    Sizes _minSizes;
};

} // namespace pelmora
