#pragma once

#include "engine/core/Statics.h"
#include "foundation/routines/PersistentSingletone.h"

namespace pelmora
{

/// Holds the one T, a plain object that is made on first use.
template <class T>
class Singletone
{
public:
    static T& Instance()
    {
        static std::unique_ptr<T> instance;
        static const StaticReset reset([] { instance.reset(); });
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }
};

/// Holds the one T, a component that need not derive from `PersistentSingletone`.
template <class T>
class SceneSingletone
{
public:
    static T& Instance() { return PersistentSingletone<T>::Instance(); }
};

} // namespace pelmora
