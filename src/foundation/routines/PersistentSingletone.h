#pragma once

#include "engine/scene/Stage.h"

namespace pelmora
{

/// The base of a component of which there is one, made on first use on a node that lasts for the whole run.
template <class T>
class PersistentSingletone : public Component
{
public:
    static T& Instance()
    {
        static Ref<T> instance;
        if (!instance)
            instance = Stage::Current().PersistentScene().Root().AddChild<T>("T");
        return *instance;
    }
};

} // namespace pelmora
