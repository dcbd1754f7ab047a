/*
 * Takes a snapshot of what is on screen and answers lookups on it. Capture asks GameProbe for the
 * game's side and walks the canvas in drawing order for the visible nodes, so later nodes lie on
 * top and lookups search from the back. Lookups return pointers into the snapshot, which must
 * outlive them. World y grows upwards and window y downwards, and FlipY converts between them.
 */
#include "drive/ScreenState.h"

#include "drive/GameProbe.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/Input.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"

namespace pelmora::drive
{
namespace
{

constexpr float FaintestVisible = 0.01f;

// A node also counts as invisible when nothing is left of its visible rectangle, whatever its
// alpha.
bool IsVisible(const CanvasEntry& entry)
{
    return entry.alpha >= FaintestVisible && !entry.VisibleRect().IsEmpty();
}

std::string TextOn(const CanvasEntry& entry)
{
    const auto* label = entry.node->Get<Label>();
    const bool shows = label && label->IsEnabled() && label->Alpha() >= FaintestVisible && IsVisible(entry);
    return shows ? label->PlainText() : "";
}

/// The first text on the node or inside it. Its descendants follow it in drawing order.
std::string TextWithin(std::span<const CanvasEntry> entries)
{
    for (const CanvasEntry& entry : entries)
    {
        // The entries start at the node itself, so the first one that is not inside it ends its
        // subtree.
        if (!entry.node->IsInside(*entries.front().node))
            break;
        if (std::string text = TextOn(entry); !text.empty())
            return text;
    }
    return {};
}

// The member pointer chooses which question is put to each enabled hit area, press or drag; one
// that says yes is enough.
bool Handles(const Node& node, bool (HitArea::*kind)() const)
{
    return std::ranges::any_of(node.Components(), [kind](const auto& component) {
        const auto* area = dynamic_cast<const HitArea*>(component.get());
        return area && area->IsEnabled() && (area->*kind)();
    });
}

bool IsTappable(const Node& node)
{
    // Asks the input system what a press at the centre would hit, so a node covered there by
    // another is not tappable, even if its edges are free. A hit area that is not a button needs
    // no further check.
    const HitArea* target = Input::Current().PressTarget(node.WorldRect().Center());
    const auto* button = dynamic_cast<const Button*>(target);
    return target && &target->GetNode() == &node && (!button || button->IsInteractable());
}

Rect WindowRect(const Node& node)
{
    // The top edge in world space is y plus height. On a screen 975 high, a rectangle at y 100
    // with height 50 has its top at 150, which becomes 825.
    const Rect rect = node.WorldRect();
    return {rect.x, FlipY(rect.Max()).y, rect.width, rect.height};
}

std::vector<NodeState> VisibleNodes()
{
    // The entries are a view of what the tree collected, so the tree is kept until the loop is
    // done.
    CanvasTree tree;
    const std::span<const CanvasEntry> entries = tree.Collect(Stage::Current());

    std::vector<NodeState> nodes;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const Node& node = *entries[i].node;
        if (!IsVisible(entries[i]))
            continue;
        // Press targets are listed even without text. Other nodes need text or a drag area, and
        // keep an empty key and tappable as false. A label inside a button is therefore listed as
        // well, after the button.
        if (Handles(node, &HitArea::HandlesPress))
            nodes.push_back({node.Name(), WindowRect(node), TextWithin(entries.subspan(i)), GameProbe::KeyOf(node),
                             IsTappable(node)});
        else if (std::string text = TextOn(entries[i]); !text.empty() || Handles(node, &HitArea::HandlesDrag))
            nodes.push_back({node.Name(), WindowRect(node), std::move(text)});
    }
    return nodes;
}

template <class Predicate>
const NodeState* TopMost(const std::vector<NodeState>& nodes, Predicate matches)
{
    // Searching backwards finds the node drawn last, which is the one on top.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : &*found;
}

} // namespace

ScreenState ScreenState::Capture()
{
    return {GameProbe::ScreenName(), GameProbe::OpenWindows(), GameProbe::IsInputLocked(), VisibleNodes(),
            GameProbe::CurrentLevel()};
}

const NodeState* ScreenState::Find(std::string_view name) const
{
    return TopMost(nodes, [&](const NodeState& node) { return node.name == name; });
}

const NodeState* ScreenState::FindTappable(std::string_view nameOrKey) const
{
    // A name wins over a key, even when the node with the key lies higher. An empty argument stops
    // here, since it would otherwise match nodes that have no key.
    const auto* named = TopMost(nodes, [&](const NodeState& node) { return node.tappable && node.name == nameOrKey; });
    if (named || nameOrKey.empty())
        return named;
    return TopMost(nodes, [&](const NodeState& node) { return node.tappable && node.key == nameOrKey; });
}

bool ScreenState::Shows(std::string_view text) const
{
    return TopMost(nodes, [&](const NodeState& node) { return Text::Contains(node.text, text); }) != nullptr;
}

bool ScreenState::HasWindow(std::string_view name) const
{
    return std::ranges::find(windows, name) != windows.end();
}

Vec2 FlipY(Vec2 point)
{
    // The same formula serves both ways: with a height of 975, 100 becomes 875 and 875 becomes
    // 100.
    return {point.x, Stage::Current().ScreenSize().y - point.y};
}

} // namespace pelmora::drive
