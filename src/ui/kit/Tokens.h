#pragma once

#include "engine/canvas/graphics/Label.h"
#include "ui/theme/Themed.h"

namespace pelmora::kit
{

/// Every colour of the game's look, for the light and the dark theme.
namespace Tone
{

/// The same in both themes.
constexpr ThemedColor Fixed(Color color)
{
    return {color, color};
}

constexpr ThemedColor Faded(ThemedColor tone, float alpha)
{
    return {tone.light.WithAlpha(alpha), tone.dark.WithAlpha(alpha)};
}

/// A pale wash of a strong tone, to stand behind it.
constexpr ThemedColor Wash(ThemedColor tone)
{
    return {tone.light.WithAlpha(0.14f), tone.dark.WithAlpha(0.22f)};
}

constexpr ThemedColor Background{Color::Hex(0xF6F5FB), Color::Hex(0x16152A)};
constexpr ThemedColor Card{Color::Hex(0xFFFFFF), Color::Hex(0x24223F)};
/// A sunken area on a card.
constexpr ThemedColor Well{Color::Hex(0xF3F2FA), Color::Hex(0x1C1A34)};
constexpr ThemedColor Text{Color::Hex(0x23213A), Color::Hex(0xF3F2FB)};
constexpr ThemedColor SoftText{Color::Hex(0x8A8DA0), Color::Hex(0xA0A3B1)};
constexpr ThemedColor Line{Color::Hex(0xE6E4F2), Color::Hex(0x34315A)};
/// What is not earned or not available yet: empty stars, days to come.
constexpr ThemedColor Muted{Color::Hex(0xD3D1E4), Color::Hex(0x4A4772)};
constexpr ThemedColor Shadow{Color::Hex(0x2B2563, 0.14f), Color::Hex(0x000000, 0.32f)};
/// The accent where it is text, lighter on dark so that it stays readable.
constexpr ThemedColor AccentText{Color::Hex(0x7269FF), Color::Hex(0x9D97FF)};

constexpr ThemedColor Accent = Fixed(Color::Hex(0x7269FF));
constexpr ThemedColor Gold = Fixed(Color::Hex(0xFFC700));
constexpr ThemedColor Success = Fixed(Color::Hex(0x2FC07A));
constexpr ThemedColor Heart = Fixed(Color::Hex(0xFF5470));
constexpr ThemedColor Flame = Fixed(Color::Hex(0xFF8324));
constexpr ThemedColor Sky = Fixed(Color::Hex(0x2E9BF5));
constexpr ThemedColor Orchid = Fixed(Color::Hex(0xB06AF5));
constexpr ThemedColor White = Fixed(Color::White());
/// Dark text on gold, on white and on pictures.
constexpr ThemedColor Ink = Fixed(Color::Hex(0x23213A));
/// Behind white text on a picture.
constexpr ThemedColor Scrim = Fixed(Color::Hex(0x16152A, 0.72f));

} // namespace Tone

constexpr float Margin = 33;
constexpr float CardRadius = 44;
constexpr float DialogRadius = 64;
/// The least width and height of anything tappable.
constexpr float TapSize = 116;
constexpr float TopBarHeight = 230;
constexpr float ButtonHeight = 150;
constexpr float ButtonWidth = 780;
/// The room between the margins on a phone: the width of a composition that stays centred on a wider window,
/// such as a result screen.
constexpr float ColumnWidth = 1125 - 2 * Margin;
/// A result screen's composition, centred under the top bar: as much as a tall phone shows of it. It leaves the top
/// bar clear when a shorter window scales it down.
constexpr Vec2 ResultStageSize{ColumnWidth, 2250};
/// The width of the message that an empty list shows.
constexpr float MessageWidth = 860;
/// Scrolled content fades out over this much at a side beyond which there is more of it.
constexpr float EdgeFade = 96;

/// A text style with its tone. Vary one of `Type` by a chain: `Type::Body.Left().Tinted(Tone::Heart)`.
struct Font
{
    TextStyle style;
    ThemedColor tone;

    template <class T>
    constexpr Font With(T TextStyle::*member, T value) const
    {
        Font font = *this;
        font.style.*member = value;
        return font;
    }

    constexpr Font Tinted(ThemedColor other) const { return {style, other}; }
    constexpr Font Sized(float size) const { return With(&TextStyle::size, size); }
    constexpr Font Weighted(FontWeight weight) const { return With(&TextStyle::weight, weight); }
    constexpr Font Aligned(Vec2 anchor) const { return With(&TextStyle::align, anchor); }
    constexpr Font Left() const { return Aligned(Anchor::Left); }
    constexpr Font Right() const { return Aligned(Anchor::Right); }
    constexpr Font Wrapped(bool wrap = true) const { return With(&TextStyle::wrap, wrap); }
};

namespace Type
{

/// The cheer of a result screen.
constexpr Font Display{{.size = 104, .weight = FontWeight::ExtraBold}, Tone::Text};
/// The title of a page or a dialog.
constexpr Font Title{{.size = 74, .weight = FontWeight::ExtraBold}, Tone::Text};
constexpr Font Heading{{.size = 56, .weight = FontWeight::Bold}, Tone::Text};
/// Buttons, rows, counters.
constexpr Font Strong{{.size = 50, .weight = FontWeight::Bold}, Tone::Text};
/// Running text; it wraps.
constexpr Font Body{{.size = 46, .weight = FontWeight::Medium, .wrap = true}, Tone::SoftText};
constexpr Font Caption{{.size = 38, .weight = FontWeight::SemiBold}, Tone::SoftText};

} // namespace Type

} // namespace pelmora::kit
