#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace pelmora
{

/// A view of a service's state. `IObserver<>` is told that something changed, `IObserver<T>` also what.
template <class... Change>
class IObserver : public virtual Object
{
public:
    virtual void UpdateView(Change... change) = 0;
};

/// A service that views watch. They are told in the order in which they were added; one that is gone is skipped.
template <class... Change>
class AObservable : public virtual Object
{
public:
    using Observer = IObserver<Change...>;

    /// Starts over without observers.
    virtual void Initialize() { _observers.clear(); }

    /// An observer that is added twice is told twice.
    void AddObserver(Observer* observer)
    {
        std::erase(_observers, nullptr);
        _observers.push_back(observer);
    }

    void RemoveObserver(const Observer* observer)
    {
        const auto found = std::find(_observers.begin(), _observers.end(), observer);
        if (found != _observers.end())
            _observers.erase(found);
    }

    virtual void UpdateObservers(Change... change)
    {
        // From a copy, because an observer may come or go while it is being told.
        for (const Ref<Observer>& observer : std::vector(_observers))
        {
            if (observer)
                observer->UpdateView(change...);
        }
    }

private:
    std::vector<Ref<Observer>> _observers;
};

} // namespace pelmora
