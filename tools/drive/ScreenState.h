#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora::drive
{

/// A visible label or control.
struct NodeState
{
    std::string name;
    /// In window pixels; x and y are its top left corner.
    Rect rect;
    /// A label's text, or that of the first label on a control.
    std::string text;
    /// The picture, collection, event or category that it shows, if any.
    std::string key;
    /// A tap on its centre would reach it now.
    bool tappable = false;
};

struct LevelState
{
    struct Zone
    {
        /// On the upper picture, in window pixels from the top left.
        Vec2 center;
        bool found = false;
    };

    std::string key;
    std::vector<Zone> zones;
};

/// What a player would see at this moment.
struct ScreenState
{
    static ScreenState Capture();

    /// The top-most node of that name, or null.
    const NodeState* Find(std::string_view name) const;
    /// The top-most tappable node with that name, or else with that key; or null.
    const NodeState* FindTappable(std::string_view nameOrKey) const;
    /// Whether any label contains the text.
    bool Shows(std::string_view text) const;
    bool HasWindow(std::string_view name) const;

    /// "Splash", "Menu" or "Game".
    std::string screen;
    /// The open windows' class names, bottom first.
    std::vector<std::string> windows;
    bool inputLocked = false;
    /// Bottom first.
    std::vector<NodeState> nodes;
    std::optional<LevelState> level;
};

/// Between world space and window pixels from the top left, either way.
Vec2 FlipY(Vec2 point);

} // namespace pelmora::drive
