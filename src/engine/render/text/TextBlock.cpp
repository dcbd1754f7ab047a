/*
 * Shapes a rich text with Pango at one fixed size, places its lines by the block's own metrics,
 * and paints it or finds links in it. The constructor turns spans into Pango attributes, sets the
 * width and the wrapping, and calls PlaceLines last, since that makes Pango break the lines.
 * Everything afterwards reads the stored lines, which belong to the layout, so the layout must not
 * change once they are placed. ToUnits and ToPango convert between Pango's units at the shaping
 * size and units at the style's size.
 */
#include "engine/render/text/TextBlock.h"

#include "engine/render/raster/Artwork.h"
#include "engine/render/raster/Surface.h"
#include "engine/render/text/Fonts.h"

namespace pelmora
{
namespace
{

/// Every text is shaped at this size and scaled, so that fonts are looked up once, not once for each size.
constexpr float ShapingSize = 64;

// In font sizes.
constexpr float LineHeight = 1.3f;
/// The middle of capitals, digits, ideographs and Devanagari letters alike, above the baseline.
constexpr float OpticalMiddle = 0.36f;
constexpr float SpriteHeight = 1.1f;

/// Cairo puts glyphs on whole pixels, which spaces small text unevenly, so that is painted on a finer grid.
constexpr int SmallTextSamples = 4;
// In pixels of font size on the raster; from here up, one sample per pixel is used.
constexpr float SmallTextPixels = 40;
constexpr float MaxRasterSide = 8000;

PangoWeight WeightOf(FontWeight weight)
{
    // In the order of the enumerators of FontWeight, which index it.
    constexpr std::array weights{PANGO_WEIGHT_MEDIUM, PANGO_WEIGHT_SEMIBOLD, PANGO_WEIGHT_BOLD, PANGO_WEIGHT_ULTRABOLD};
    return weights[static_cast<size_t>(weight)];
}

PangoAttribute* NewSpriteAttribute(const std::string& name)
{
    const Vec2 art = Artwork::SizeOfArt(name);
    constexpr float em = ShapingSize * PANGO_SCALE;
    // Pango measures from the baseline with y down. The top is at -(0.36 + 1.1 / 2) = -0.91 em and
    // the height is 1.1 em, which puts the middle 0.36 em above the baseline, level with the
    // letters. Art without a height gets no width instead of a division by zero.
    const PangoRectangle box{0, static_cast<int>(-em * (OpticalMiddle + SpriteHeight / 2)),
                             art.y > 0 ? static_cast<int>(em * SpriteHeight * art.x / art.y) : 0,
                             static_cast<int>(em * SpriteHeight)};
    // Each copy of the attribute owns its own string, which g_free releases.
    const PangoAttrDataCopyFunc copy = [](gconstpointer data) -> gpointer {
        return g_strdup(static_cast<const char*>(data));
    };
    return pango_attr_shape_new_with_data(&box, &box, g_strdup(name.c_str()), copy, g_free);
}

PangoAttribute* NewAttribute(const RichText::Span& span, const TextStyle& style)
{
    switch (span.tag)
    {
    case RichText::Tag::Bold:
        return pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD);
    case RichText::Tag::Italic:
        return pango_attr_style_new(PANGO_STYLE_ITALIC);
    case RichText::Tag::Underline:
        return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    case RichText::Tag::Color:
    {
        PangoColor color{};
        // Takes the # and six digits only; a fourth pair of digits has no effect here.
        pango_color_parse(&color, span.value.substr(0, 7).c_str());
        return pango_attr_foreground_new(color.red, color.green, color.blue);
    }
    case RichText::Tag::Size:
        // Rescales from the style's size to the shaping size: 22 in a style of 44 becomes 22 / 44
        // * 64 = 32, in Pango's units.
        return pango_attr_size_new_absolute(
            static_cast<int>(std::stof(span.value) / style.size * ShapingSize * PANGO_SCALE));
    case RichText::Tag::Sprite:
        return NewSpriteAttribute(span.value);
    // Links do not change how the text looks; LinkAt reads them from the spans.
    default:
        return nullptr;
    }
}

// The list takes ownership of the attribute. Indices are bytes, as in the spans.
void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t start, size_t end)
{
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Unicode lets a line end after any Korean syllable, but short texts read better with whole words.
void KeepKoreanWords(PangoAttrList* list, const std::string& text)
{
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1)
    {
        end = std::min(text.find_first_of(" \n", start), text.size());
        bool korean = false;
        for (const char* at = &text[start]; at < text.data() + end && !korean; at = g_utf8_next_char(at))
            korean = g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
        // One Hangul letter is enough to keep the whole word together, with any Latin letters or
        // digits in it.
        if (korean)
            Insert(list, pango_attr_allow_breaks_new(false), start, end);
    }
}

/// Japanese and Chinese may end a line between any two letters, which can split a word. A text that marks where its
/// lines may end with zero-width spaces keeps every phrase between the marks (and spaces) on one line.
void KeepMarkedPhrases(PangoAttrList* list, const std::string& text)
{
    constexpr gunichar ZeroWidthSpace = 0x200B;
    if (!g_utf8_strchr(text.c_str(), static_cast<gssize>(text.size()), ZeroWidthSpace))
        return;
    size_t phrase = 0;
    for (const char* at = text.c_str(); at < text.data() + text.size(); at = g_utf8_next_char(at))
    {
        const gunichar letter = g_utf8_get_char(at);
        if (letter != ZeroWidthSpace && letter != ' ' && letter != '\n')
            continue;
        const auto here = static_cast<size_t>(at - text.data());
        // Marks in a row, or one at the start, leave an empty phrase between them, which is
        // skipped.
        if (here > phrase)
            Insert(list, pango_attr_allow_breaks_new(false), phrase, here);
        phrase = static_cast<size_t>(g_utf8_next_char(at) - text.data());
    }
    if (text.size() > phrase)
        Insert(list, pango_attr_allow_breaks_new(false), phrase, text.size());
}

// In premultiplied white every channel equals alpha, so a channel below alpha shows another
// colour. Painting in a colour other than white therefore counts as coloured too.
bool HasColors(const Bitmap& paintedInWhite)
{
    return std::ranges::any_of(paintedInWhite.Pixels(), [](Rgba pixel) {
        return std::min({pixel.r, pixel.g, pixel.b}) < pixel.a;
    });
}

} // namespace

TextBlock::TextBlock(RichText text, const TextStyle& style, std::optional<float> width, Overflow overflow)
    : _text(std::move(text)), _style(style),
      _layout(Fonts::NewLayout(_text.text, Fonts::TextFamilies(), ShapingSize, WeightOf(style.weight)))
{
    // Other methods divide by the size, so it must not be zero.
    _style.size = std::max(_style.size, 1.0f);
    PangoAttrList* attributes = pango_attr_list_new();
    for (const RichText::Span& span : _text.spans)
    {
        if (PangoAttribute* attribute = NewAttribute(span, _style))
            Insert(attributes, attribute, span.start, span.end);
    }
    if (width && overflow == Overflow::KeepWords)
    {
        KeepKoreanWords(attributes, _text.text);
        KeepMarkedPhrases(attributes, _text.text);
    }
    pango_layout_set_attributes(_layout.get(), attributes);
    pango_attr_list_unref(attributes);

    // Pango reads a negative width as no limit, hence the minimum of 1.
    if (width)
        pango_layout_set_width(_layout.get(), std::max(1, ToPango(*width)));
    pango_layout_set_wrap(_layout.get(), overflow == Overflow::SplitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    pango_layout_set_ellipsize(_layout.get(),
                               overflow == Overflow::Ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    PlaceLines();
}

// Stacks the lines by font size alone, not by the extents of their fonts. At size 44 a line is 44
// * 1.3 = 57.2 high and the first baseline is at 44 * (0.65 + 0.36) = 44.44. Pango gives even an
// empty text one line, which FirstBaseline and LastLineWidth rely on.
void TextBlock::PlaceLines()
{
    for (const GSList* item = pango_layout_get_lines_readonly(_layout.get()); item; item = item->next)
    {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle extent;
        pango_layout_line_get_extents(glyphs, nullptr, &extent);
        const float fontSize = LargestSizeOn(*glyphs);
        const float baseline = _size.y + fontSize * (LineHeight / 2 + OpticalMiddle);
        _size = {std::max(_size.x, ToUnits(extent.width)), _size.y + fontSize * LineHeight};
        _lines.push_back({glyphs, 0, ToUnits(extent.width), baseline, _size.y});
    }
    // Needs a second pass, because the widest line is known only now. With align.x at 0.5, a line
    // of 30 in a block of 100 starts at 35.
    for (Line& line : _lines)
        line.left = (_size.x - line.width) * _style.align.x;
}

// The style's size counts too, unless a single size span covers the whole line. In a style of 44,
// a line wholly at 20 gives 20, one partly at 20 gives 44, and one partly at 60 gives 60.
float TextBlock::LargestSizeOn(const PangoLayoutLine& line) const
{
    const size_t start = line.start_index;
    const size_t end = start + line.length;
    float largest = 0;
    bool covered = false;
    for (const RichText::Span& span : _text.spans)
    {
        if (span.tag != RichText::Tag::Size || span.start >= end || span.end <= start)
            continue;
        largest = std::max(largest, std::stof(span.value));
        covered |= span.start <= start && span.end >= end;
    }
    return covered ? largest : std::max(largest, _style.size);
}

// Takes off 0.3 of the style's size, half for the room above and half for that below: one line of
// 44 measures 57.2 - 13.2 = 44.
float TextBlock::TightHeight() const
{
    return _size.y - (LineHeight - 1) * _style.size;
}

size_t TextBlock::BytesWithin(float height) const
{
    // Adds the room that TightHeight leaves out, as the bottoms of lines include it. At size 10 a
    // tight height of 23 reaches down to 26, which is two lines of 13.
    const float lowest = height + _size.y - TightHeight();
    size_t last = 0;
    while (last + 1 < _lines.size() && _lines[last + 1].bottom <= lowest)
        ++last;
    return _lines[last].glyphs->start_index + _lines[last].glyphs->length;
}

Rect TextBlock::InkBounds() const
{
    // Starts with the sides swapped, so that the lines' ink sets them. The first baseline always
    // lies within the bounds.
    Vec2 min{_size.x, FirstBaseline()};
    Vec2 max{0, FirstBaseline()};
    for (const Line& line : _lines)
    {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.glyphs, &ink, nullptr);
        const Vec2 corner{line.left + ToUnits(ink.x), line.baseline + ToUnits(ink.y)};
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x + ToUnits(ink.width)), std::max(max.y, corner.y + ToUnits(ink.height))};
    }
    return Rect::Between(min, max);
}

bool TextBlock::HasMarkedColors() const
{
    return std::ranges::any_of(_text.spans, [](const RichText::Span& span) {
        return span.tag == RichText::Tag::Color || span.tag == RichText::Tag::Sprite;
    });
}

TextRaster TextBlock::Paint(float pixelsPerUnit, Color color) const
{
    const Rect ink = InkBounds();
    if (ink.IsEmpty())
        return {};
    constexpr float margin = 2;
    const Vec2 origin{0, FirstBaseline()};
    const Vec2 min = (ink.Min() - origin) * pixelsPerUnit;
    const Vec2 max = (ink.Max() - origin) * pixelsPerUnit;
    // Rounds outwards to whole pixels, with a margin so that soft edges are not cut off.
    const Rect area = Rect::Between({std::floor(min.x) - margin, std::floor(min.y) - margin},
                                    {std::ceil(max.x) + margin, std::ceil(max.y) + margin});
    // Only the raster shrinks: an area 10000 wide is painted at 0.8, while the returned rect keeps
    // its full size.
    const float shrink = std::min(1.0f, MaxRasterSide / std::max(area.width, area.height));

    const Surface surface(static_cast<int>(area.width * shrink), static_cast<int>(area.height * shrink),
                          _style.size * pixelsPerUnit < SmallTextPixels ? SmallTextSamples : 1);
    cairo_t* painter = surface.Painter();
    cairo_set_source_rgb(painter, color.r, color.g, color.b);
    cairo_scale(painter, shrink, shrink);
    const double glyphScale = pixelsPerUnit * _style.size / ShapingSize;
    for (const Line& line : _lines)
    {
        cairo_save(painter);
        // Moves before scaling, because the position is in pixels and not in shaping units.
        // Baselines are rounded to whole pixels; the first one is the origin and stays at 0.
        cairo_move_to(painter, line.left * pixelsPerUnit - area.x,
                      std::round((line.baseline - origin.y) * pixelsPerUnit) - area.y);
        cairo_scale(painter, glyphScale, glyphScale);
        pango_cairo_show_layout_line(painter, line.glyphs);
        cairo_restore(painter);
    }

    // The pixels must be examined before they are moved into the texture. The marks are asked as
    // well, since a white tag or white art does not show in the pixels.
    Bitmap pixels = surface.Pixels();
    const bool colored = HasColors(pixels) || HasMarkedColors();
    return {Texture::FromRaster(std::move(pixels)), {area.x, -area.Max().y, area.width, area.height}, colored};
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const
{
    // Lines run downwards, so the first whose bottom is not above the point is the one that holds
    // it.
    const auto line = std::ranges::find_if(_lines, [point](const Line& each) { return point.y <= each.bottom; });
    int index = 0;
    if (point.y < 0 || line == _lines.end() ||
        !pango_layout_line_x_to_index(line->glyphs, ToPango(point.x - line->left), &index, nullptr))
        return std::nullopt;
    // Outer spans come first, so the outer of two nested links wins.
    for (const RichText::Span& span : _text.spans)
    {
        if (span.tag == RichText::Tag::Link && std::cmp_greater_equal(index, span.start) &&
            std::cmp_less(index, span.end))
            return span.value;
    }
    return std::nullopt;
}

float TextBlock::ToUnits(int pangoUnits) const
{
    return static_cast<float>(pangoUnits) / PANGO_SCALE * _style.size / ShapingSize;
}

int TextBlock::ToPango(float units) const
{
    // Converting a float beyond the range of int is undefined. A width of 1e6 at size 44 would
    // come to about 1.49e9 and is held at 1e9.
    constexpr float limit = 1e9f;
    return static_cast<int>(std::clamp(units * PANGO_SCALE * ShapingSize / _style.size, -limit, limit));
}

} // namespace pelmora
