#pragma once

namespace pelmora
{

class Scene;

/// Binds the services that last for the whole run. They are initialised in the order of binding.
class ProjectInstaller
{
public:
    static void InstallBindings(Scene& scene);
};

} // namespace pelmora
