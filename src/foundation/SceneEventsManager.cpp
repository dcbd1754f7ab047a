/*
 * Relays the current stage's load, unload and quit events through static ones, which can be
 * subscribed to without an instance. `Initialize` connects the instance to the stage. The static
 * events and the quit flag do not belong to any instance, so the `StaticReset` puts them back.
 */
#include "foundation/SceneEventsManager.h"

#include "engine/core/Statics.h"
#include "engine/scene/Stage.h"

namespace pelmora
{

Event<> SceneEventsManager::OnSceneLoadedSignal;
Event<> SceneEventsManager::OnSceneUnloadedSignal;
Event<> SceneEventsManager::OnApplicationQuitSignal;

namespace
{

bool isApplicationQuit = false;

const StaticReset reset([] {
    isApplicationQuit = false;
    SceneEventsManager::OnSceneLoadedSignal.Clear();
    SceneEventsManager::OnSceneUnloadedSignal.Clear();
    SceneEventsManager::OnApplicationQuitSignal.Clear();
});

} // namespace

bool SceneEventsManager::IsApplicationQuit()
{
    return isApplicationQuit;
}

void SceneEventsManager::Initialize()
{
    Stage& stage = Stage::Current();
    stage.OnSceneLoaded.Subscribe(this, &SceneEventsManager::OnSceneLoaded);
    stage.OnSceneUnloaded.Subscribe(this, &SceneEventsManager::OnSceneUnloaded);
    stage.OnQuit.Subscribe(this, &SceneEventsManager::OnApplicationQuit);
}

void SceneEventsManager::OnSceneLoaded()
{
    OnSceneLoadedSignal.Raise();
}

void SceneEventsManager::OnSceneUnloaded(int index)
{
    if (index == SceneIndex::Main)
        OnSceneUnloadedSignal.Raise();
}

void SceneEventsManager::OnApplicationQuit()
{
    OnApplicationQuitSignal.Raise();
    // Set after the signal, so a handler that runs inside `Raise` still reads false from
    // `IsApplicationQuit`.
    isApplicationQuit = true;
    Stage::Current().OnSceneLoaded.Unsubscribe(this);
}

} // namespace pelmora
