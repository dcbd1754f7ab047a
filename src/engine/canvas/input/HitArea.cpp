/*
 * Tests points against a node's padded rectangle and finds who handles an event by walking from a
 * node up through its parents. `FindHandlers` gathers the candidates, nearest first, and
 * `ChooseFor` later picks one by direction.
 */
#include "engine/canvas/input/HitArea.h"

#include "engine/canvas/CanvasGroup.h"

namespace pelmora
{

HitArea& HitArea::SetPadding(float units)
{
    _padding = units;
    return *this;
}

bool HitArea::Contains(Vec2 worldPoint) const
{
    const Transform toWorld = GetNode().WorldTransform();
    // A negative inset grows the rectangle. The padding is in the node's units, so it scales with
    // the node.
    const Rect area = GetNode().LocalRect().Inset(Insets::All(-_padding));
    // A transform without an inverse, as with a scale of 0, takes no points; this must be known
    // before `Inverse` is called.
    return toWorld.IsInvertible() && !area.IsEmpty() && area.Contains(toWorld.Inverse().Apply(worldPoint));
}

HitArea* HitArea::FindHandler(const Node* node, bool (HitArea::*handles)() const)
{
    const std::vector<Ref<HitArea>> handlers = FindHandlers(node, handles);
    return handlers.empty() ? nullptr : handlers.front().Get();
}

std::vector<Ref<HitArea>> HitArea::FindHandlers(const Node* node, bool (HitArea::*handles)() const)
{
    std::vector<Ref<HitArea>> handlers;
    for (; node; node = node->Parent())
    {
        for (const auto& component : node->Components())
        {
            auto* area = dynamic_cast<HitArea*>(component.get());
            if (area && area->IsActiveAndEnabled() && (area->*handles)())
                handlers.emplace_back(area);
        }
    }
    return handlers;
}

HitArea* HitArea::ChooseFor(Vec2 direction, const std::vector<Ref<HitArea>>& handlers)
{
    HitArea* nearest = nullptr;
    for (const Ref<HitArea>& handler : handlers)
    {
        // The list may date from the press, and areas may have been destroyed or disabled since.
        if (!handler || !handler->IsActiveAndEnabled())
            continue;
        // If the nearest wants only vertical drags and one above it horizontal ones, a sideways
        // drag goes to the one above.
        if (handler->WantsDrag(direction))
            return handler.Get();
        if (!nearest)
            nearest = handler.Get();
    }
    return nearest;
}

bool HitArea::GroupsAllowInteraction() const
{
    for (const Node* node = &GetNode(); node; node = node->Parent())
    {
        const auto* group = node->Get<CanvasGroup>();
        // One enabled group that is switched off is enough, however high it sits; a disabled group
        // has no say.
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return true;
}

} // namespace pelmora
