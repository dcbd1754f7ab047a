#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

/// The game's two scenes.
namespace SceneIndex
{
constexpr int StartUp = 0;
constexpr int Main = 1;
} // namespace SceneIndex

/// Passes on what happens to the scenes as static events, for classes that do not know the stage.
class SceneEventsManager : public Component
{
public:
    static Event<> OnSceneLoadedSignal;
    /// Raised for the main scene only.
    static Event<> OnSceneUnloadedSignal;
    static Event<> OnApplicationQuitSignal;

    static bool IsApplicationQuit();

    void Initialize();

private:
    void OnSceneLoaded();
    void OnSceneUnloaded(int index);
    void OnApplicationQuit();
};

} // namespace pelmora
