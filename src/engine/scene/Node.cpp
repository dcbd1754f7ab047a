/*
 * Maintains the tree: who owns a node, which scene it is in, whether it is active, and which nodes
 * await layout or resize hooks. Moves go through `Detach`, which hands out the owning pointer for
 * the caller to put into a child list. Activity is cached in `_active` and recomputed downwards
 * from the node that changed. Resizes and destructions are only queued on the stage, which works
 * through them in its own steps.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Stage.h"

#include <stdexcept>

namespace pelmora
{

Node::Node(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

Node::~Node() = default;

Node& Node::SetName(std::string name)
{
    _name = std::move(name);
    return *this;
}

Node& Node::AddChild(std::string name)
{
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name), *_scene));
    child._parent = this;
    // A new node has `_activeSelf` set and no components yet, so it can copy the parent's state
    // without running hooks.
    child._active = _active;
    child.RefreshSize();
    MarkLayoutDirty();
    return child;
}

Node* Node::Find(std::string_view name) const
{
    for (const auto& child : _children)
    {
        // A match deep below the first child wins over a direct second child.
        if (Node* found = child->_name == name ? child.get() : child->Find(name))
            return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

// Needs a parent. The caller must keep the result: dropping it destroys the node with its subtree.
std::unique_ptr<Node> Node::Detach()
{
    MarkChanged();
    _parent->MarkLayoutDirty();
    const auto slot = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    _parent->_children.erase(slot);
    _parent = nullptr;
    return self;
}

Node& Node::SetParent(Node& parent)
{
    // A root is held by its scene, not by a parent. `IsInside` counts the node itself, so moving a
    // node under itself throws as well.
    if (!_parent || parent.IsInside(*this))
        throw std::logic_error("cannot move " + _name + " under " + parent._name);

    auto self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    if (_scene != parent._scene)
        JoinScene(*parent._scene);
    // The size depends on the new parent, so this follows the relinking. Activity comes last
    // because its hooks should find the move complete.
    RefreshSize();
    MarkLayoutDirty();
    RefreshActive();
    return *this;
}

Node& Node::SetParentInPlace(Node& parent)
{
    const Transform world = WorldTransform();
    const Vec2 size = _size;
    SetParent(parent).SetSize(size).SetWorldPosition(world.origin);
    // Without rotation, a world scale of 2 under a parent scaled by 4 gives 0.5. The old signs are
    // put back, so that a mirrored node stays mirrored.
    const Vec2 scale = (parent.WorldTransform().Inverse() * world).Scale();
    return SetScale({std::copysign(scale.x, _scale.x), std::copysign(scale.y, _scale.y)});
}

void Node::JoinScene(Scene& scene)
{
    _scene = &scene;
    for (const auto& child : _children)
        child->JoinScene(scene);
}

Node& Node::KeepAcrossScenes()
{
    return SetParent(Stage::Current().PersistentScene().Root());
}

int Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node& Node::SetSiblingIndex(int index)
{
    Node* parent = _parent;
    if (!parent)
        return *this;
    // With three children the highest index is 2, which is the end of the list once `Detach` has
    // left two.
    index = std::clamp(index, 0, static_cast<int>(parent->_children.size()) - 1);
    if (index == SiblingIndex())
        return *this;
    auto self = Detach();
    parent->_children.insert(parent->_children.begin() + index, std::move(self));
    _parent = parent;
    return *this;
}

Node& Node::SetAsLastSibling()
{
    return SetSiblingIndex(std::numeric_limits<int>::max());
}

Node& Node::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active)
    {
        MarkLayoutDirty();
        RefreshActive();
    }
    return *this;
}

void Node::RefreshActive()
{
    // The whole subtree changes before any hook runs, since hooks may change the tree again.
    std::vector<Ref<Component>> affected;
    CollectActivityChange(affected);
    for (const Ref<Component>& component : affected)
    {
        // An earlier hook may have ended this component, which leaves the reference null.
        if (component)
            component->RefreshRunning();
    }
}

void Node::CollectActivityChange(std::vector<Ref<Component>>& affected)
{
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // Activity below depends on this node only through `_active`, so an unchanged value ends the
    // walk here.
    if (std::exchange(_active, active) == active)
        return;

    Stage::MarkChanged();
    // A resize while inactive only set the flag; the node joins the queue now.
    if (active && _resized)
        Stage::Current()._resized.push_back(this);
    for (const auto& component : _components)
    {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(*component);
    }
    for (const auto& child : _children)
        child->CollectActivityChange(affected);
}

void Node::Destroy(float delaySeconds)
{
    Stage::Current()._doomed.push_back({this, Time::Now() + delaySeconds});
}

void Node::DestroyChildren()
{
    // The children stay in the list until the stage detaches them. The index stands up to hooks
    // that add more.
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->SetActive(false).Destroy();
}

void Node::TearDown()
{
    // Disable hooks run before destroy hooks, and all destroy hooks run before any component
    // expires, so they can still reach each other.
    SetActive(false);
    ForEachComponent(
        [](Component& component) { Log::Contain(component.GetNode().Name(), [&] { component.OnDestroy(); }); });
    ForEachComponent([](Component& component) { component.Expire(); });
    EndLife();
}

void Node::Attach(std::unique_ptr<Component> owned)
{
    Component& component = *_components.emplace_back(std::move(owned));
    component._node = this;
    component.OnCreated();
    component._created = true;
    component.RefreshRunning();
    QueueResized();
    MarkChanged();
    MarkLayoutDirty();
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (size_t i = 0; i < _components.size(); ++i)
        visit(*_components[i]);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->ForEachComponent(visit);
}

void Node::MarkChanged() const
{
    if (_active)
        Stage::MarkChanged();
}

void Node::MarkLayoutDirty()
{
    for (Node* node = this; node; node = node->_parent)
        node->_layoutDirty = true;
}

void Node::QueueResized()
{
    // The flag keeps a node from being queued twice. On an inactive node it stays set until
    // `CollectActivityChange` finds the node active.
    if (!std::exchange(_resized, true) && _active)
        Stage::Current()._resized.push_back(this);
}

} // namespace pelmora
