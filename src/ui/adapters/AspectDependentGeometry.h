#pragma once

#include "ui/adapters/AspectDependentElement.h"

namespace pelmora
{

// The elements that set their node's own place and size.

class AspectDependentAnchoredPosition : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

class AspectDependentLocalPosition : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

class AspectDependentSizeDelta : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

class AspectDependentPivot : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

/// Its pairs are the left and the right anchor.
class AspectDependentXAnchors : public AspectDependentVector2Element
{
public:
    using AspectDependentVector2Element::AspectDependentVector2Element;

protected:
    void Apply(Vec2 value) override;
};

class AspectDependentScale : public AspectDependentFloatElement
{
public:
    using AspectDependentFloatElement::AspectDependentFloatElement;

protected:
    void Apply(float value) override;
};

/// Sets the reference width of the root canvas on its node.
class AspectDependentCanvasScaler : public AspectDependentFloatElement
{
public:
    using AspectDependentFloatElement::AspectDependentFloatElement;

protected:
    void Apply(float value) override;
};

/// In whole units; a half goes to the even one.
class AspectDependentFontSize : public AspectDependentFloatElement
{
public:
    using AspectDependentFloatElement::AspectDependentFloatElement;

protected:
    void Apply(float value) override;
};

} // namespace pelmora
