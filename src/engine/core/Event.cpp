/*
 * Keeps handlers with their owners and calls them through one signal, which is created with the
 * first subscription. Each signal slot points at its entry without owning it, so an entry and its
 * connection have to end together. Entries of dead owners are skipped in a raise and swept out by
 * the next change to the list.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <algorithm>
#include <vector>

namespace pelmora::detail
{

struct Subscribers::List
{
    struct Entry
    {
        Owner owner;
        HandlerId id;
        std::shared_ptr<Handler> handler;
        sigc::connection connection;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
            if (entry->owner.IsAlive() && !matches(*entry))
                return false;
            entry->connection.disconnect();
            return true;
        });
    }

    sigc::signal<void(void*)> signal;
    std::vector<std::shared_ptr<Entry>> entries;
};

void Subscribers::Add(Owner owner, HandlerId id, Handler handler)
{
    if (!_list)
        _list = std::make_shared<List>();
    // Matches nothing, so this only sweeps out dead owners.
    _list->RemoveIf([](const List::Entry&) { return false; });

    auto shared = std::make_shared<Handler>(std::move(handler));
    for (const auto& entry : _list->entries)
    {
        // A handler without an id never equals another and is added each time. A replaced one
        // keeps its place in the calling order.
        if (id && entry->id == id && entry->owner == owner)
        {
            // A lambda may have captured newer values.
            entry->handler = std::move(shared);
            return;
        }
    }

    // Held by pointer, so the address that the slot captures stays valid when the vector grows.
    auto& entry = _list->entries.emplace_back(new List::Entry{owner, id, std::move(shared), {}});
    entry->connection = _list->signal.connect([entry = entry.get()](void* arguments) {
        // The handler may remove or replace itself, so it runs from a reference of its own.
        if (const auto running = entry->handler; entry->owner.IsAlive())
            Log::Contain("Event", [&] { (*running)(arguments); });
    });
}

void Subscribers::Remove(Owner owner, HandlerId id)
{
    // Handlers without an id can go only by RemoveAll, Clear or the death of their owner.
    if (_list && id)
        _list->RemoveIf([&](const List::Entry& entry) { return entry.owner == owner && entry.id == id; });
}

void Subscribers::RemoveAll(Owner owner)
{
    if (_list)
        _list->RemoveIf([&](const List::Entry& entry) { return entry.owner == owner; });
}

void Subscribers::Clear()
{
    if (_list)
        _list->RemoveIf([](const List::Entry&) { return true; });
}

bool Subscribers::Any() const
{
    return _list && std::ranges::any_of(_list->entries, [](const auto& entry) { return entry->owner.IsAlive(); });
}

void Subscribers::Notify(void* arguments) const
{
    // A handler may destroy the event itself.
    if (const auto list = _list)
        list->signal.emit(arguments);
}

} // namespace pelmora::detail
