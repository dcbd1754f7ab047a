/*
 * Builds the small values that say what an image shows, without loading or drawing anything. Pills
 * and rings are rounded shapes and outlines with an oversized radius, to be limited once the
 * node's size is known.
 */
#include "engine/render/Sprite.h"

namespace pelmora
{
namespace
{

/// More than half of any node's side.
constexpr float FullRadius = 1e6f;

} // namespace

Sprite Sprite::Rounded(float radius)
{
    return {Kind::Rounded, radius, 0};
}

Sprite Sprite::Pill()
{
    return Rounded(FullRadius);
}

Sprite Sprite::Outline(float radius, float thickness)
{
    return {Kind::Outline, radius, thickness};
}

Sprite Sprite::Ring(float thickness)
{
    return Outline(FullRadius, thickness);
}

Sprite Sprite::Shadow(float radius, float blur)
{
    // Without blur this is a plain rounded shape, and compares equal to one.
    return blur > 0 ? Sprite(Kind::Shadow, radius, blur) : Rounded(radius);
}

Sprite Sprite::Art(std::string name)
{
    return {Kind::Art, std::move(name)};
}

Sprite Sprite::Icon(std::string name)
{
    return {Kind::Icon, std::move(name)};
}

Sprite Sprite::Emoji(std::string emoji)
{
    return {Kind::Emoji, std::move(emoji)};
}

Sprite Sprite::From(Texture texture)
{
    Sprite sprite(Kind::Texture, {});
    sprite._texture = std::move(texture);
    return sprite;
}

Sprite Sprite::Sliced(Insets borders) const
{
    // Works on a copy, so the sprite it is called on stays as it was.
    Sprite sliced = *this;
    sliced._borders = borders;
    return sliced;
}

} // namespace pelmora
