/*
 * Builds the marks from kit shapes. Done and Video are both a Disc with its own glyph and tone;
 * Done also places itself, while Video leaves its place to the parent.
 */
#include "ui/cells/CellMarks.h"

namespace pelmora
{

using namespace kit;

Image& CellMarks::Disc(Node& parent, std::string name, std::string icon, ThemedColor tone)
{
    Image& disc = Shape(parent, std::move(name), Sprite::Pill(), tone);
    Shape(Fix(disc.GetNode(), Size, Size), "Rim", Sprite::Ring(5), Tone::White);
    // The glyph takes 60% of the disc, 50.4 of 84.
    Icon(disc.GetNode(), std::move(icon), Size * 0.6f, Tone::White);
    return disc;
}

Node& CellMarks::Done(Node& marks, std::string name)
{
    // Negative offsets from the top right corner move the disc 22 units inwards on both axes.
    return Disc(marks, std::move(name), "check", Tone::Success)
        .GetNode()
        .Place(Anchor::TopRight, {Size, Size}, {-Inset, -Inset});
}

Node& CellMarks::Video(Node& parent, std::string name)
{
    return Disc(parent, std::move(name), "smart_display", Tone::Accent).GetNode();
}

Node& CellMarks::Strip(Node& marks, std::string name, Vec2 corner)
{
    // The row fills the parent less the inset, and the alignment gathers its marks at the given
    // corner.
    Node& strip = Row(marks, std::move(name), {.spacing = 10, .align = corner});
    return strip.Fill(Insets::All(Inset));
}

} // namespace pelmora
