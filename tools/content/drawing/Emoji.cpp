/*
 * Draws emoji with Pango on a scratch raster, cuts away the empty border and keeps each result for
 * the life of the program. The first request for a glyph draws it under the one lock, so other
 * callers wait meanwhile.
 */
#include "drawing/Emoji.h"

#include "drawing/Brush.h"

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace pelmora::sample
{
namespace
{

// At this size the font's bitmaps are drawn pixel for pixel.
constexpr const char* Font = "Noto Color Emoji 109px";
constexpr int SheetSize = 160;

Raster Trimmed(const Raster& sheet)
{
    // The edges start inside out, so a sheet with nothing visible gives an empty raster, which
    // Draw takes as failure. Right and bottom are exclusive: visible columns 12 to 147 give a
    // width of 136.
    int left = sheet.width, top = sheet.height, right = 0, bottom = 0;
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (sheet.At(x, y) >> 24 > 8)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return right > left ? sheet.Cut(left, top, right - left, bottom - top) : Raster();
}

Raster Draw(const std::string& glyph)
{
    static PangoFontMap* const fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(Font);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, glyph.c_str(), -1);

    Raster sheet(SheetSize, SheetSize);
    if (pango_layout_get_unknown_glyphs_count(layout) == 0)
        pango_cairo_show_layout(Brush(sheet).Context(), layout);

    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);

    Raster drawing = Trimmed(sheet);
    if (drawing.pixels.empty())
        throw std::runtime_error("no drawing for " + glyph + "; is fonts-noto-color-emoji installed?");
    return drawing;
}

} // namespace

const Raster& Emoji(const std::string& glyph)
{
    static std::mutex mutex;
    static std::map<std::string, Raster> drawings;

    const std::lock_guard lock(mutex);
    const auto known = drawings.find(glyph);
    // Map entries stay put as others are added, so the reference remains valid. If Draw throws,
    // nothing is stored and the next request tries again.
    return known != drawings.end() ? known->second : drawings.emplace(glyph, Draw(glyph)).first->second;
}

} // namespace pelmora::sample
