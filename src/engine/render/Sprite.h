#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace pelmora
{

/// Says what an image shows. Shapes are meshes; art, icons and emoji are rasterised once at the size shown.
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
    /// Fitted inside the node, like art.
    static Sprite From(Texture texture);

    /// Art that is stretched to the node instead of fitted, keeping `borders` as they are.
    Sprite Sliced(Insets borders = {}) const;

    bool operator==(const Sprite&) const = default;

    // For the code that draws it.

    enum class Kind
    {
        Rectangle,
        Rounded,
        Outline,
        Shadow,
        Art,
        Icon,
        Emoji,
        Texture
    };

    Kind GetKind() const { return _kind; }
    float Radius() const { return _radius; }
    /// An outline's thickness, or a shadow's blur.
    float EdgeWidth() const { return _edgeWidth; }
    const std::string& Name() const { return _name; }
    const Texture& GetTexture() const { return _texture; }
    /// Empty unless it is sliced.
    const std::optional<Insets>& Borders() const { return _borders; }

private:
    Sprite(Kind kind, float radius, float edgeWidth) : _kind(kind), _radius(radius), _edgeWidth(edgeWidth) {}
    Sprite(Kind kind, std::string name) : _kind(kind), _name(std::move(name)) {}

    Kind _kind = Kind::Rectangle;
    float _radius = 0;
    float _edgeWidth = 0;
    std::string _name;
    Texture _texture;
    std::optional<Insets> _borders;
};

} // namespace pelmora
