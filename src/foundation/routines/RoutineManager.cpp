/*
 * Publishes the instance that `Initialize` was last called on; `Dispose` stops its routines
 * without clearing that reference.
 */
#include "foundation/routines/RoutineManager.h"

namespace pelmora
{

namespace
{
Ref<RoutineManager> instance;
}

Ref<RoutineManager> RoutineManager::Instance()
{
    return instance;
}

void RoutineManager::Initialize()
{
    instance = this;
}

void RoutineManager::Dispose()
{
    StopAllRoutines();
}

} // namespace pelmora
