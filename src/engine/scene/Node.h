#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace pelmora
{

class Scene;

/// Points of a rectangle, as anchors and pivots.
namespace Anchor
{
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// A scene object: a named rectangle with children and components, owned by its parent. Hold it by `Ref<Node>`.
/// Its local space has the pivot as origin and y up. World space is the window's pixels from the bottom left.
/// A new node fills its parent. Setters return the node, so that a layout reads as a chain.
class Node final : public Object
{
public:
    Node(std::string name, Scene& scene);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    Node& SetName(std::string name);
    Scene& GetScene() const { return *_scene; }

    // The tree. Later siblings are drawn over earlier ones.

    Node& AddChild(std::string name);
    /// Adds a child that carries a new T, and returns the T.
    template <class T, class... Args>
    T& AddChild(std::string name, Args&&... args)
    {
        return AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

    /// Null only for a scene's root.
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view name) const;
    bool IsInside(const Node& ancestor) const;

    /// Moves it to the end of another parent, keeping its anchors and offsets.
    Node& SetParent(Node& parent);
    /// The same, but keeping its place and size on the screen.
    Node& SetParentInPlace(Node& parent);
    int SiblingIndex() const;
    Node& SetSiblingIndex(int index);
    Node& SetAsFirstSibling() { return SetSiblingIndex(0); }
    Node& SetAsLastSibling();
    /// Moves it out of its scene, so that it lasts for the whole run.
    Node& KeepAcrossScenes();

    Node& SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active with all of its parents.
    bool IsActive() const { return _active; }

    /// Takes effect at the end of the frame, so a node may destroy itself in its own handler.
    void Destroy(float delaySeconds = 0);
    /// Deactivates the children at once and destroys them at the end of the frame.
    void DestroyChildren();

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
        {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The node's T, added if there is none.
    template <class T>
    T& Ensure()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On this node or below it, depth first, active or not.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Placing it in one call.

    /// Covers the parent, less the margins.
    Node& Fill(Insets margins = {});
    /// Gives it a fixed size, and puts its `anchor` point on the parent's, moved by `offset`.
    Node& Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Runs along one edge of the parent; the margin on the opposite side is ignored.
    Node& DockTop(float height, Insets margins = {});
    Node& DockBottom(float height, Insets margins = {});
    Node& DockLeft(float width, Insets margins = {});
    Node& DockRight(float width, Insets margins = {});

    // The rectangle, value by value. The anchors span a part of the parent; the size is that span plus the size
    // delta; the position is the pivot's offset from the same point of the span.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }

    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot);
    /// Moves the pivot, for scaling and turning about it, and leaves the rectangle where it is.
    Node& SetPivotInPlace(Vec2 pivot);

    /// The anchored position.
    Vec2 Position() const { return _position; }
    Node& SetPosition(Vec2 position);
    Node& SetX(float x) { return SetPosition({x, _position.y}); }
    Node& SetY(float y) { return SetPosition({_position.x, y}); }

    Vec2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// Sets the size delta that gives this size with the current anchors.
    Node& SetSize(Vec2 size);
    Node& SetWidth(float width);
    Node& SetHeight(float height);

    /// The edges' distances inward from the anchors.
    Insets Margins() const;
    Node& SetMargins(Insets margins);

    Vec2 Scale() const { return _scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }

    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    Node& SetRotation(float degrees);

    // Between spaces.

    /// The rectangle in its own space.
    Rect LocalRect() const { return Rect::Between(-_pivot * _size, (Vec2{1, 1} - _pivot) * _size); }
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    Node& SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    Node& SetWorldPosition(Vec2 position);
    /// The upright rectangle around it, in world space.
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    Transform LocalTransform() const { return Transform::From(LocalPosition(), _rotation, _scale); }
    Transform WorldTransform() const;
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }
    bool ContainsWorldPoint(Vec2 point) const;

    // For components that draw or lay out.

    /// The size that it was last given in code, whatever a layout has made of it since; 0 on an axis without one.
    Vec2 ChosenSize() const { return _chosenSize; }
    /// A layout's way to place it along one axis, `start` units from the parent's left or top.
    void Arrange(int axis, float start, float length);

    /// Asks for a new frame to be drawn, if the node is active.
    void MarkChanged() const;
    /// Flags this node and its ancestors for the layout pass. Changes of size, children and activity do so already.
    void MarkLayoutDirty();
    bool IsLayoutDirty() const { return _layoutDirty; }
    void ClearLayoutDirty() { _layoutDirty = false; }

private:
    friend class Stage;

    void Attach(std::unique_ptr<Component> component);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    std::unique_ptr<Node> Detach();
    void JoinScene(Scene& scene);
    void RefreshActive();
    void CollectActivityChange(std::vector<Ref<Component>>& affected);
    Node& SetLength(int axis, float length);
    void Choose(int axis, float length);
    void RefreshSize();
    void QueueResized();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    /// Runs the disable and destroy hooks of the subtree and ends what it owns.
    void TearDown();

    std::string _name;
    Scene* _scene;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;

    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};
    Vec2 _pivot = Anchor::Center;
    Vec2 _position;
    Vec2 _sizeDelta;
    Vec2 _size;
    Vec2 _chosenSize;
    Vec2 _scale{1, 1};
    float _rotation = 0;

    bool _activeSelf = true;
    bool _active = true;
    bool _layoutDirty = true;
    bool _resized = false;
};

} // namespace pelmora
