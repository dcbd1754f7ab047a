#pragma once

#include "engine/scene/Scene.h"

namespace pelmora
{

/// Binds a T that is made, when it is first needed, on a new node of the scene.
template <class T>
void BindComponent(Scene& scene, std::string nodeName)
{
    scene.Services().Bind<T>([&scene, nodeName]() -> T& { return scene.Root().AddChild<T>(nodeName); });
}

} // namespace pelmora
