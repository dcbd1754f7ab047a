#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/kit/Words.h"

namespace pelmora::kit
{

// The pieces that only show something. Those without a size fill their parent until they are placed or laid out;
// those with a size stand at its centre.

/// Gives a graphic a tone, in place of the one it had.
void Paint(Graphic& graphic, ThemedColor tone);

/// Takes a node out of its parent's layout, and returns it.
Node& Floating(Node& node);
/// Fixes the size that a layout gives the node, and returns the node.
Node& Fix(Node& node, std::optional<float> width, std::optional<float> height);
/// Lets the node take the room that is left in its row or column, and returns it.
Node& Flex(Node& node);

Image& Shape(Node& parent, std::string name, Sprite sprite, ThemedColor tone);
/// A glyph of the icon font, by its name.
Image& Icon(Node& parent, std::string icon, float size, ThemedColor tone = Tone::Text);
/// An emoji or a piece of art, in its own colours.
Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 size);

/// A soft shadow under what is added to `parent` after it.
Image& DropShadow(Node& parent, float radius, ThemedColor tone = Tone::Shadow);
/// A raised, rounded surface. Its "Shadow" and "Surface" children stay out of any layout that it is given.
Node& Card(Node& parent, std::string name, float radius = CardRadius, ThemedColor tone = Tone::Card);
/// The background of a whole screen; nothing beneath it can be tapped.
Image& Backdrop(Node& parent, ThemedColor tone = Tone::Background);

Node& Row(Node& parent, std::string name, StackSettings settings = {});
Node& Column(Node& parent, std::string name, StackSettings settings = {});
/// Empty room in a row or a column.
Node& Gap(Node& stack, float size);
/// A hairline across a column.
Node& Divider(Node& column);

/// A texture in a rounded frame with a shadow, cropped to fit.
struct Photo
{
    Node& node;
    Image& frame;
    RawImage& image;
};
Photo FramedPhoto(Node& parent, std::string name, float border = 12, ThemedColor frame = Tone::Card,
                  float radius = CardRadius);

/// A small pill with a symbol and a few words, as wide as they need: a price, a count, the time left.
struct Tag
{
    Node& node;
    Image& surface;
    Image& symbol;
    Label& label;
};
struct TagLook
{
    /// The plain default means none.
    Sprite symbol;
    ThemedColor symbolTone = Tone::White;
    ThemedColor surface = Tone::Card;
    ThemedColor text = Tone::Text;
    float height = 84;
};
Tag Chip(Node& parent, std::string name, const Words& words, const TagLook& look = {});

/// The dot on something new, at the top right corner of `parent`.
Node& NewDot(Node& parent, std::string name = "Badge");
/// A number in a circle, at the top right corner of `parent`. The circle is the label's parent.
Label& CountBadge(Node& parent, std::string name, ThemedColor tone = Tone::Flame);

/// A thin track with a fill; returns the fill, to be given to `SetMeter`.
Node& Meter(Node& parent, std::string name, ThemedColor fill = Tone::Accent, ThemedColor track = Tone::Line);
void SetMeter(Node& fill, float fraction);

/// The illustration that heads a dialog or an empty page: a symbol on a tinted disc among sparkles.
/// An icon takes the tone, if `tintSymbol` is set. Returns the symbol; the whole is its node's parent.
Image& Medallion(Node& parent, Sprite symbol, ThemedColor tone, bool tintSymbol = false, float size = 340);

/// What a list shows when it has nothing: a column that a button may be added to.
Node& EmptyState(Node& parent, std::string name, std::string emoji, const Words& title, const Words& text);

} // namespace pelmora::kit
