#pragma once

namespace pelmora::sample
{

/// A colour to paint with, written as 0xRRGGBB. The light of the hour tints it unless it glows.
struct Ink
{
    double red = 0, green = 0, blue = 0, alpha = 1;
    bool glows = false;

    constexpr Ink(int rgb) : red((rgb >> 16) / 255.0), green((rgb >> 8 & 255) / 255.0), blue((rgb & 255) / 255.0) {}

    constexpr Ink Mix(Ink other, double share) const
    {
        Ink mixed = *this;
        mixed.red += (other.red - red) * share;
        mixed.green += (other.green - green) * share;
        mixed.blue += (other.blue - blue) * share;
        return mixed;
    }

    // Warm highlights and cool shadows look livelier than plain white and black.
    constexpr Ink Lighter(double share) const { return Mix(0xFFFDE8, share); }
    constexpr Ink Darker(double share) const { return Mix(0x1A1440, share); }

    constexpr Ink Alpha(double value) const
    {
        Ink faded = *this;
        faded.alpha = value;
        return faded;
    }

    constexpr Ink Glowing() const
    {
        Ink glowing = *this;
        glowing.glows = true;
        return glowing;
    }
};

/// What a shape is filled with: one ink, or a blend from its top to its bottom.
struct Fill
{
    Ink top, bottom;
    bool blends = false;

    constexpr Fill(int rgb) : top(rgb), bottom(rgb) {}
    constexpr Fill(Ink ink) : top(ink), bottom(ink) {}
    constexpr Fill(Ink from, Ink to) : top(from), bottom(to), blends(true) {}
};

/// `ink` as it looks on a surface that is lit from above.
constexpr Fill Shaded(Ink ink)
{
    return {ink.Lighter(0.14), ink.Darker(0.12)};
}

constexpr Ink White = 0xFFFFFF;
constexpr Ink Cream = 0xFFF6E3;
constexpr Ink Wood = 0xB97A48;
constexpr Ink DarkWood = 0x7A4A2E;
constexpr Ink Iron = 0x3B4160;
constexpr Ink Gold = 0xFFC83D;
constexpr Ink Shadow = Ink(0x1A1440).Alpha(0.16);
constexpr Ink Lamplight = Ink(0xFFDF7E).Glowing();

/// The cheerful colours of flags, books and awnings, in an order in which neighbours contrast.
constexpr Ink Bright(int index)
{
    constexpr int inks[] = {0xF0525A, 0x3FA7E8, 0xFFC53D, 0x9B6BE0, 0x45C07A, 0xFF8A3D, 0x27C2C2, 0xFF7FB0};
    return inks[index % 8];
}

} // namespace pelmora::sample
