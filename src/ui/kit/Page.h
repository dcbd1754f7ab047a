#pragma once

#include "engine/canvas/input/ScrollView.h"
#include "ui/kit/Buttons.h"

namespace pelmora::kit
{

/// Fills the part of `parent` that the status bar and the bottom inset leave free.
Node& SafeContent(Node& parent, std::string name = "Safe");

/// The strip across the top of a screen. The title stands at the left, or in the middle once there is a back button.
class TopBar
{
public:
    TopBar(Node& parent, const Words& title);

    Node& GetNode() const { return _node; }
    Label& Title() const { return _title; }
    /// A row at the right end, for counters and buttons.
    Node& Trailing() const { return _trailing; }

    /// An arrow named "Back".
    IconButton& BackButton() { return Leading("Back", "arrow_back"); }
    /// A cross named "Close".
    IconButton& CloseButton() { return Leading("Close", "close"); }

private:
    IconButton& Leading(std::string name, std::string icon);

    Node& _node;
    Label& _title;
    Node& _trailing;
};

/// Where a top bar keeps its trailing row, for a window that covers a page and shows counters of its own:
/// they stand where the player knows them, whatever the window's content is.
Node& HeaderRow(Node& parent);

/// A whole screen: a backdrop, a top bar, and the body beneath it.
struct Page
{
    Page(Node& parent, const Words& title);

    Node& safe;
    Node& body;
    TopBar bar;
};

/// A clipped vertical scroll view that fills `parent`. Its content is a column between the margins, however wide
/// the window, that stretches its children and grows with them.
ScrollView& ScrollColumn(Node& parent, std::string name, float spacing = Margin);

/// A composition laid out for `size` units, centred in `parent` and scaled down whenever the parent is smaller,
/// as it is on a short phone that shows a banner.
Node& FittedStage(Node& parent, std::string name, Vec2 size);

} // namespace pelmora::kit
