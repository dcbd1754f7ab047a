/*
 * Makes a scene's container on first use, under the project's unless the scene is the persistent
 * one.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace pelmora
{

Container& Scene::Services()
{
    if (!_container)
    {
        Container* parent = _index == PersistentIndex ? nullptr : &Stage::Current().ProjectServices();
        _container = std::make_unique<Container>(parent);
    }
    return *_container;
}

} // namespace pelmora
