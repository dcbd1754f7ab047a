#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace pelmora
{

/// A value for one shape of screen, as height over width.
template <class T>
struct AspectValue
{
    float aspect;
    T value;
};

template <class T>
using AspectTable = std::vector<AspectValue<T>>;

constexpr float TabletAspect = 1.3333f;
constexpr float PhoneAspect = 1.7778f;

/// Interpolates between the neighbouring entries of a table in any order; beyond its ends, the nearest holds.
template <class T>
T LookUp(AspectTable<T> table, float aspect)
{
    if (table.empty())
        return {};
    std::ranges::stable_sort(table, {}, &AspectValue<T>::aspect);
    const auto upper = std::ranges::upper_bound(table, aspect, {}, &AspectValue<T>::aspect);
    if (upper == table.begin())
        return table.front().value;
    const auto lower = std::prev(upper);
    if (upper == table.end())
        return lower->value;
    return Lerp(lower->value, upper->value, (aspect - lower->aspect) / (upper->aspect - lower->aspect));
}

/// Sets a layout property of its node by the shape of the screen: when it is added, and when the window is resized.
/// Add it after whatever it sets.
class AspectDependentElement : public Component
{
public:
    bool Ready() const { return _ready; }

protected:
    static float Aspect();

    void OnCreated() override;
    virtual void UpdateInternal() {}

private:
    bool _ready = false;
};

class AspectDependentFloatElement : public AspectDependentElement
{
public:
    explicit AspectDependentFloatElement(AspectTable<float> values = {{TabletAspect, 0}, {PhoneAspect, 1}})
        : _values(std::move(values))
    {}

    float Value() const { return _value; }

protected:
    void UpdateInternal() override { Apply(_value = LookUp(_values, Aspect())); }
    virtual void Apply(float value) = 0;

private:
    AspectTable<float> _values;
    float _value = 0;
};

class AspectDependentVector2Element : public AspectDependentElement
{
public:
    explicit AspectDependentVector2Element(AspectTable<Vec2> values = {{TabletAspect, {0, 0}}, {PhoneAspect, {1, 1}}})
        : _values(std::move(values))
    {}

protected:
    void UpdateInternal() override { Apply(LookUp(_values, Aspect())); }
    virtual void Apply(Vec2 value) = 0;

private:
    AspectTable<Vec2> _values;
};

} // namespace pelmora
