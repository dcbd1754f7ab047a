#pragma once

#include "engine/core/Object.h"

#include <concepts>

namespace pelmora
{

namespace detail
{
[[noreturn]] void ThrowEmptyRef();
}

/// Points at an object that is owned elsewhere, and reads as empty once that object is gone.
/// Following an empty one throws, which the frame loop logs as a fault. T may be incomplete where it is only held.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get())
    {}

    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* object = Get();
        if (!object)
            detail::ThrowEmptyRef();
        return *object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Owner _life;
};

} // namespace pelmora
