#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace pelmora
{

enum class FontWeight
{
    Medium,
    SemiBold,
    Bold,
    ExtraBold
};

struct TextStyle
{
    /// In the node's units.
    float size = 44;
    FontWeight weight = FontWeight::Medium;
    /// Where the text stands in the node, as an `Anchor`.
    Vec2 align = Anchor::Center;
    bool wrap = false;
    /// A text that does not fit shrinks, down to this fraction of its size, and is then cut with an ellipsis.
    float minScale = 0.55f;

    bool operator==(const TextStyle&) const = default;
};

/// Text in any of the game's scripts.
class Label : public Graphic
{
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color color = Color::Black());

    /// What was set, markup included.
    const std::string& Text() const;
    /// What a reader sees, without markup.
    std::string PlainText() const;
    /// Shown as it is, whatever it contains.
    Label& SetText(std::string text);
    /// Knows <b>, <i>, <u>, <color=#RRGGBB>, <size=N>, <link=ID> and <sprite=ART>; anything else is shown as it is.
    Label& SetRichText(std::string markup);

    const TextStyle& Style() const;
    Label& SetStyle(TextStyle style);

    /// The size of the unshrunk text, wrapped at `width` if it wraps and one is given.
    Vec2 PreferredSize(std::optional<float> width = {}) const;
    /// The id of the link under a point in world space.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;

    /// Chooses among the regional forms of shared characters, for every label.
    static void SetLanguage(std::string code);
};

} // namespace pelmora
