#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

/// A project-wide host for routines that must not stop with the object that started them.
class RoutineManager : public Component
{
public:
    /// Empty until the project's container has been initialised.
    static Ref<RoutineManager> Instance();

    void Initialize();
    void Dispose();
};

} // namespace pelmora
