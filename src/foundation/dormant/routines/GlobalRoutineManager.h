#pragma once

#include "foundation/routines/PersistentSingletone.h"

namespace pelmora
{

/// A host for routines that is made on first use and stops them when the app quits.
class GlobalRoutineManager : public PersistentSingletone<GlobalRoutineManager>
{
protected:
    void OnCreated() override { Stage::Current().OnQuit.Subscribe(this, &GlobalRoutineManager::StopAllRoutines); }
};

} // namespace pelmora
