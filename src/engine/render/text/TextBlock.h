#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextStyle.h"

#include <optional>

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;

namespace pelmora
{

struct TextRaster
{
    Texture texture;
    /// In pixels from the left end of the first baseline, y up.
    Rect rect;
    /// Whether it has colours of its own, and so cannot be tinted.
    bool colored = false;
};

/// A text broken into lines at its style's full size. Lines have the same height and baseline whichever fonts they
/// fall back on, so that all scripts sit alike. Positions are units from its top left corner, y down.
class TextBlock
{
public:
    enum class Overflow
    {
        /// A word that is too long sticks out.
        KeepWords,
        SplitWords,
        /// Nothing wraps: each paragraph is cut.
        Ellipsis
    };

    TextBlock(RichText text, const TextStyle& style, std::optional<float> width = {},
              Overflow overflow = Overflow::KeepWords);

    const RichText& Text() const { return _text; }
    Vec2 Size() const { return _size; }
    /// The height without the room above the first line and below the last.
    float TightHeight() const;
    float FirstBaseline() const { return _lines.front().baseline; }
    size_t LineCount() const { return _lines.size(); }
    float LastLineWidth() const { return _lines.back().width; }
    /// How many bytes of the text are on the lines that fit a tight height; the first line always counts.
    size_t BytesWithin(float height) const;

    /// Whether its markup gives parts of it colours of their own, as colour tags and art do; emoji are not known
    /// until it is painted.
    bool HasMarkedColors() const;
    /// `color` is for what has none of its own.
    TextRaster Paint(float pixelsPerUnit, Color color) const;
    std::optional<std::string> LinkAt(Vec2 point) const;

private:
    struct Line
    {
        PangoLayoutLine* glyphs;
        float left;
        float width;
        float baseline;
        float bottom;
    };

    void PlaceLines();
    float LargestSizeOn(const PangoLayoutLine& line) const;
    Rect InkBounds() const;
    float ToUnits(int pangoUnits) const;
    int ToPango(float units) const;

    RichText _text;
    TextStyle _style;
    std::shared_ptr<PangoLayout> _layout;
    std::vector<Line> _lines;
    Vec2 _size;
};

} // namespace pelmora
