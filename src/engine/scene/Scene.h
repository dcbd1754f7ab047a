#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Node.h"

namespace pelmora
{

/// A tree of nodes that is loaded and unloaded as one, with its own injection container.
class Scene
{
public:
    /// The index of the scene that holds what lasts for the whole run.
    static constexpr int PersistentIndex = -1;

    explicit Scene(int index) : _index(index), _root("Scene", *this) {}

    int Index() const { return _index; }
    /// As large as the window, in pixels.
    Node& Root() { return _root; }

    /// The scene's container, a child of the project's. It is made on first use, and is then the current one.
    Container& Services();

private:
    friend class Stage;

    int _index;
    Node _root;
    std::unique_ptr<Container> _container;
};

/// A scene on its way in. It is built at the start of the first frame in which activation is allowed.
struct SceneLoad
{
    int index = 0;
    bool allowActivation = true;
    bool isDone = false;
    Event<> OnCompleted;
};

} // namespace pelmora
