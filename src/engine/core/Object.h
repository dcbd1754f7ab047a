#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace pelmora
{

/// The base of everything that can own subscriptions, routines, tweens and tasks, or be watched by a `Ref`.
/// Derive from it virtually, so that a class and its interfaces share one lifetime.
class Object
{
public:
    Object() = default;
    /// A copy is another object: nothing that belongs to the original passes to it.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { EndLife(); }

protected:
    /// Ends what this object owns ahead of its destructor.
    void EndLife() { *_alive = false; }

private:
    friend class Owner;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Says whether an object still exists; pass `this` where one is asked for. The null owner never ends.
class Owner
{
public:
    Owner() = default;
    Owner(std::nullptr_t) {}
    Owner(const Object* object) : _alive(object ? object->_alive : nullptr) {}

    bool IsAlive() const { return !_alive || *_alive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> _alive;
};

namespace detail
{

/// Calls a method of `self` or a plain callable. A handler that takes no arguments is called without them.
template <class Self, class Handler, class... Args>
void InvokeHandler([[maybe_unused]] Self self, Handler& handler, Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<std::remove_const_t<Handler>>)
    {
        if constexpr (std::is_invocable_v<Handler&, Self, Args...>)
            (self->*handler)(std::forward<Args>(args)...);
        else
            (self->*handler)();
    }
    else
    {
        if constexpr (requires { handler.target_type(); })
        {
            if (!handler)
                return;
        }
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            handler(std::forward<Args>(args)...);
        else
            handler();
    }
}

} // namespace detail

/// Makes a callback from a method or a lambda that does nothing once `owner` is gone.
/// Use it for every callback that is handed to someone who may outlive the caller.
template <class Self, class Handler>
auto Guard(Self* owner, Handler handler)
{
    return [owner, life = Owner(owner), handler = std::move(handler)](auto&&... args) {
        if (life.IsAlive())
            detail::InvokeHandler(owner, handler, std::forward<decltype(args)>(args)...);
    };
}

} // namespace pelmora
