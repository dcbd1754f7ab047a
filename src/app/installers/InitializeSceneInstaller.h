#pragma once

namespace pelmora
{

class Scene;

/// Binds the start-up scene's window stack, on which consent is asked for.
class InitializeSceneInstaller
{
public:
    static void InstallBindings(Scene& scene);
};

} // namespace pelmora
