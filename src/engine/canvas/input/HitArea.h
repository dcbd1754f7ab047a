#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// One finger, or the mouse with its left button. Positions are in world space.
struct Pointer
{
    /// 0 for the mouse and the first finger.
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the previous event.
    Vec2 delta;
};

/// Makes its node's rectangle take pointers, drawn or not, and so hides what lies beneath from them.
/// An event goes to the top-most hit area, or to the nearest above it in the tree that handles that kind.
/// A plain one handles nothing: it only blocks.
class HitArea : public Component
{
public:
    /// Grows the area beyond the node on every side.
    HitArea& SetPadding(float units);
    virtual bool Contains(Vec2 worldPoint) const;

    virtual bool HandlesPress() const { return false; }
    virtual void OnPointerDown(const Pointer&) {}
    /// Also when a drag takes the pointer away, or input is switched off.
    virtual void OnPointerUp(const Pointer&) {}
    /// A press and a release on this area, without a drag between them.
    virtual void OnPointerClick(const Pointer&) {}

    virtual bool HandlesDrag() const { return false; }
    /// Whether it wants a drag that sets off this way. One that does not leaves it to those above it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    /// A pointer has come down on it or on something inside it, and may go on to drag it.
    /// Returning true takes the press away from whatever was touched.
    virtual bool OnHold(const Pointer&) { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    virtual bool HandlesWheel() const { return false; }
    /// Positive steps are away from the user.
    virtual void OnWheel(const Pointer&, Vec2 /*steps*/) {}

    /// The nearest running area on `node` or above it that handles a kind of event, such as `HandlesPress`.
    static HitArea* FindHandler(const Node* node, bool (HitArea::*handles)() const);
    /// All of them, the nearest first.
    static std::vector<Ref<HitArea>> FindHandlers(const Node* node, bool (HitArea::*handles)() const);
    /// The first of them that wants that direction; when none does, the first.
    static HitArea* ChooseFor(Vec2 direction, const std::vector<Ref<HitArea>>& handlers);

protected:
    /// False when a group above it has switched its controls off.
    bool GroupsAllowInteraction() const;

private:
    float _padding = 0;
};

} // namespace pelmora
