#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <optional>
#include <tuple>

namespace pelmora
{

namespace detail
{

/// What makes two handlers the same: a function's address, or the place where a lambda is written.
using HandlerId = std::optional<std::array<std::byte, 16>>;

template <class Handler>
HandlerId IdOf(const Handler& handler)
{
    std::array<std::byte, 16> id{};
    if constexpr (requires { handler.target_type(); })
        return std::nullopt;
    else if constexpr (std::is_class_v<Handler>)
    {
        static char place;
        const void* address = &place;
        std::memcpy(id.data(), &address, sizeof address);
    }
    else
        std::memcpy(id.data(), &handler, sizeof handler);
    return id;
}

/// The untyped half of `Event`, which keeps the signal library out of every other file.
class Subscribers
{
public:
    using Handler = std::function<void(void* arguments)>;

    void Add(Owner owner, HandlerId id, Handler handler);
    void Remove(Owner owner, HandlerId id);
    void RemoveAll(Owner owner);
    void Clear();
    bool Any() const;
    void Notify(void* arguments) const;

private:
    struct List;
    std::shared_ptr<List> _list;
};

} // namespace detail

/// Calls its subscribers at once, in the order in which they subscribed. A subscription ends with its owner.
/// Handlers may come and go during a raise; one that is added waits for the next.
template <class... Args>
class Event
{
public:
    Event() = default;
    /// A copy starts without subscribers, so that records with events can be copied.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// `handler` is a method of `owner` or a callable, and takes all of the event's arguments or none.
    /// Subscribing the same method, or the same lambda expression, twice for one owner is once.
    /// Static code passes nullptr as the owner.
    template <class Self, class Handler>
    void Subscribe(Self owner, Handler handler)
    {
        const detail::HandlerId id = detail::IdOf(handler);
        _subscribers.Add(owner, id, [owner, handler = std::move(handler)](void* arguments) mutable {
            std::apply([&](auto&... args) { detail::InvokeHandler(owner, handler, args...); },
                       *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }

    template <class Handler>
    void Unsubscribe(Owner owner, Handler handler)
    {
        _subscribers.Remove(owner, detail::IdOf(handler));
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(Owner owner) { _subscribers.RemoveAll(owner); }
    void Clear() { _subscribers.Clear(); }
    bool HasSubscribers() const { return _subscribers.Any(); }

    void Raise(Args... args) const
    {
        std::tuple<Args&...> arguments(args...);
        _subscribers.Notify(&arguments);
    }

private:
    detail::Subscribers _subscribers;
};

} // namespace pelmora
