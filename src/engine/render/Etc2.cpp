/*
 * Unpacks ETC2 RGB blocks of 8 bytes into 4 x 4 texels each and lays them into a bitmap from the
 * bottom row up. `DecodeEtc2` checks the sizes once, and then each `Block` picks its mode from its
 * own bits. Four of the five modes build palettes of four colours and let `Paint` choose among
 * them for each texel; the planar mode computes a gradient instead.
 */
#include "engine/render/Codecs.h"

#include <algorithm>
#include <array>

namespace pelmora
{
namespace
{

constexpr int BlockSide = 4;
constexpr std::size_t BlockBytes = 8;

/// The small and the large change of brightness of each table.
constexpr int Modifiers[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
constexpr int Distances[8] = {3, 6, 11, 16, 23, 32, 41, 64};

using Rgb = std::array<int, 3>;
using Palette = std::array<Rgba, 4>;
/// Row by row.
using Texels = std::array<Rgba, BlockSide * BlockSide>;

/// Stretches a channel of `bits` bits to eight by repeating its top bits.
int Widen(int channel, int bits)
{
    // Five bits of 22 give 176 | 5 = 181, and 31 gives 255. `bits` must be from 4 to 8, or a shift
    // would be negative.
    return channel << (8 - bits) | channel >> (2 * bits - 8);
}

Rgb Widen(Rgb colour, int bits)
{
    return {Widen(colour[0], bits), Widen(colour[1], bits), Widen(colour[2], bits)};
}

Rgba Brightened(Rgb colour, int amount)
{
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(colour[i] + amount, 0, 255)); };
    return {channel(0), channel(1), channel(2), 255};
}

/// 4 x 4 texels in 64 bits, numbered as in the Khronos Data Format's chapter on ETC2.
class Block
{
public:
    explicit Block(ByteView bytes)
    {
        // The first byte ends up in bits 63 to 56, whatever the byte order of the machine.
        for (const std::uint8_t byte : bytes.first(BlockBytes))
            _bits = _bits << 8 | byte;
    }

    Texels Decode() const
    {
        if (!Bits(33, 33))
            return Halves(Widen({Bits(63, 60), Bits(55, 52), Bits(47, 44)}, 4),
                          Widen({Bits(59, 56), Bits(51, 48), Bits(43, 40)}, 4));

        // A differential colour that leaves its range selects one of the three other modes.
        const Rgb first{Bits(63, 59), Bits(55, 51), Bits(47, 43)};
        // The second colour is the first plus a difference from -4 to 3, so it can reach from -4
        // to 34 where five bits hold 0 to 31. The channels are tested in the order red, green,
        // blue, and the first that overflows decides the mode.
        const Rgb second{first[0] + Delta(58), first[1] + Delta(50), first[2] + Delta(42)};
        const auto overflows = [&](int channel) { return second[channel] < 0 || second[channel] > 31; };
        if (overflows(0))
            return TMode();
        if (overflows(1))
            return HMode();
        return overflows(2) ? Planar() : Halves(Widen(first, 5), Widen(second, 5));
    }

private:
    int Bits(int high, int low) const { return static_cast<int>(_bits >> low) & ((1 << (high - low + 1)) - 1); }
    // Reads three bits as a signed number: 3 stays 3, 4 becomes -4 and 7 becomes -1.
    int Delta(int high) const { return (Bits(high, high - 2) ^ 4) - 4; }

    Texels Paint(const Palette& firstHalf, const Palette& secondHalf) const
    {
        const bool stacked = Bits(32, 32);
        Texels texels;
        for (int bit = 0; bit < BlockSide * BlockSide; ++bit)
        {
            // The bits run down the columns while `Texels` runs along the rows: bit 6 is x 1, y 2
            // and goes to texel 9. The high bit of its palette index lies 16 places further up.
            const int x = bit / BlockSide;
            const int y = bit % BlockSide;
            const Palette& palette = (stacked ? y : x) < 2 ? firstHalf : secondHalf;
            texels[y * BlockSide + x] = palette[Bits(bit + 16, bit + 16) << 1 | Bits(bit, bit)];
        }
        return texels;
    }

    Texels Halves(Rgb first, Rgb second) const
    {
        const auto shades = [](Rgb base, int table) {
            // The order of the four shades is that of the two-bit index, whose high bit means
            // darker and whose low bit means the large change.
            const auto [small, large] = Modifiers[table];
            return Palette{Brightened(base, small), Brightened(base, large), Brightened(base, -small),
                           Brightened(base, -large)};
        };
        return Paint(shades(first, Bits(39, 37)), shades(second, Bits(36, 34)));
    }

    Texels TMode() const
    {
        // Red leaves out bit 58, the sign of the red difference, whose value is bound by the
        // overflow that selects this mode.
        const Rgb first = Widen({Bits(60, 59) << 2 | Bits(57, 56), Bits(55, 52), Bits(51, 48)}, 4);
        const Rgb second = Widen({Bits(47, 44), Bits(43, 40), Bits(39, 36)}, 4);
        const int distance = Distances[Bits(35, 34) << 1 | Bits(32, 32)];
        const Palette palette{Brightened(first, 0), Brightened(second, distance), Brightened(second, 0),
                              Brightened(second, -distance)};
        return Paint(palette, palette);
    }

    Texels HMode() const
    {
        const Rgb first = Widen({Bits(62, 59), Bits(58, 56) << 1 | Bits(52, 52), Bits(51, 51) << 3 | Bits(49, 47)}, 4);
        const Rgb second = Widen({Bits(46, 43), Bits(42, 39), Bits(38, 35)}, 4);
        // The order of the two colours carries the lowest bit of the index: with bits 34 and 32
        // set and `first` not below `second`, it is 4 + 2 + 1 = 7, a distance of 64.
        const int distance = Distances[Bits(34, 34) << 2 | Bits(32, 32) << 1 | (first >= second)];
        const Palette palette{Brightened(first, distance), Brightened(first, -distance), Brightened(second, distance),
                              Brightened(second, -distance)};
        return Paint(palette, palette);
    }

    Texels Planar() const
    {
        const auto widen = [](int r, int g, int b) { return Rgb{Widen(r, 6), Widen(g, 7), Widen(b, 6)}; };
        const Rgb origin =
            widen(Bits(62, 57), Bits(56, 56) << 6 | Bits(54, 49), Bits(48, 48) << 5 | Bits(44, 43) << 3 | Bits(41, 39));
        const Rgb across = widen(Bits(38, 34) << 1 | Bits(32, 32), Bits(31, 25), Bits(24, 19));
        const Rgb along = widen(Bits(18, 13), Bits(12, 6), Bits(5, 0));

        Texels texels;
        for (int i = 0; i < BlockSide * BlockSide; ++i)
        {
            const auto channel = [&, x = i % BlockSide, y = i / BlockSide](int c) {
                // `across` and `along` are the colours four texels from the origin, just outside
                // the block. From 100 towards 200, x 3 gives (300 + 400 + 2) >> 2 = 175; the 2
                // rounds to nearest. Results outside 0 to 255 are clamped by `Brightened`.
                return (x * (across[c] - origin[c]) + y * (along[c] - origin[c]) + 4 * origin[c] + 2) >> 2;
            };
            texels[i] = Brightened({channel(0), channel(1), channel(2)}, 0);
        }
        return texels;
    }

    std::uint64_t _bits = 0;
};

std::size_t BlocksAlong(int length)
{
    // Rounds up, so a length of 5 takes 2 blocks; zero and negative lengths take none.
    return (static_cast<std::size_t>(std::max(length, 0)) + BlockSide - 1) / BlockSide;
}

} // namespace

std::size_t Codecs::Etc2Size(int width, int height)
{
    return BlocksAlong(width) * BlocksAlong(height) * BlockBytes;
}

std::optional<Bitmap> Codecs::DecodeEtc2(ByteView blocks, int width, int height)
{
    // The byte count is checked for the whole picture here, so that the loops can cut 8 bytes for
    // each block without looking again.
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide || blocks.size() < Etc2Size(width, height))
        return std::nullopt;

    Bitmap bitmap(width, height);
    for (int bottom = 0; bottom < height; bottom += BlockSide)
    {
        for (int left = 0; left < width; left += BlockSide, blocks = blocks.subspan(BlockBytes))
        {
            const Texels texels = Block(blocks).Decode();
            // Blocks at the right and top edges stick out of a picture whose sides are no multiple
            // of 4, and are cropped. At a height of 6, the second row of blocks fills only bitmap
            // rows 1 and 0.
            for (int y = 0; y < std::min(BlockSide, height - bottom); ++y)
                std::copy_n(&texels[y * BlockSide], std::min(BlockSide, width - left),
                            &bitmap.At(left, height - 1 - bottom - y));
        }
    }
    return bitmap;
}

} // namespace pelmora
