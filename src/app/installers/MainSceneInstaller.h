#pragma once

namespace pelmora
{

class Scene;

/// Binds the main scene's services. They are initialised in the order of binding.
class MainSceneInstaller
{
public:
    static void InstallBindings(Scene& scene);
};

} // namespace pelmora
