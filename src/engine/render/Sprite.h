#pragma once

#include "engine/render/Texture.h"

namespace pelmora
{

/// Says what an image shows. Everything but a texture is rasterised once at the size shown, then cached.
/// Shapes and icons are white, to be tinted by the image's colour. Lengths are in the node's units.
class Sprite
{
public:
    /// A plain rectangle.
    Sprite() = default;

    /// The radius is limited to half of the shorter side.
    static Sprite Rounded(float radius);
    /// A circle on a square node.
    static Sprite Pill();
    /// The inside edge of `Rounded(radius)`.
    static Sprite Outline(float radius, float thickness);
    /// The inside edge of `Pill()`.
    static Sprite Ring(float thickness);
    /// `Rounded(radius)`, blurred; it reaches `blur` beyond the node.
    static Sprite Shadow(float radius, float blur);
    /// The file assets/art/<name>.svg, fitted inside the node.
    static Sprite Art(std::string name);
    /// A glyph of the icon font by its name ("arrow_back"), fitted inside the node.
    static Sprite Icon(std::string name);
    /// A colour emoji, fitted inside the node. It blurs above about 160 pixels.
    static Sprite Emoji(std::string emoji);
    static Sprite From(Texture texture);

    /// Art that is stretched to the node instead of fitted, keeping `borders` as they are.
    Sprite Sliced(Insets borders = {}) const;

    bool operator==(const Sprite&) const = default;
};

} // namespace pelmora
