#include "engine/render/text/Fonts.h"

#include "engine/core/Statics.h"
#include "engine/render/raster/Artwork.h"

#include <fmt/format.h>

#include <map>

namespace pelmora::Fonts
{
namespace
{

constexpr const char* DefaultLanguage = "en";

std::string language = DefaultLanguage;
/// The families whose fonts have been looked up.
std::string warmedFor;
const StaticReset reset([] {
    language = DefaultLanguage;
    warmedFor.clear();
});

/// A shape's data is the name of its art.
void PaintInlineArt(cairo_t* painter, PangoAttrShape* shape, gboolean /*asPath*/, gpointer)
{
    const std::string name = static_cast<const char*>(shape->data);
    const PangoRectangle& box = shape->ink_rect;
    double x = 0;
    double y = 0;
    cairo_get_current_point(painter, &x, &y);
    cairo_translate(painter, x + pango_units_to_double(box.x), y + pango_units_to_double(box.y));
    Artwork::PaintArt(painter, name, Vec2{static_cast<float>(box.width), static_cast<float>(box.height)} / PANGO_SCALE);
}

PangoContext* NewContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    SetGlyphOptions(context);
    pango_context_set_language(context, pango_language_from_string(language == "zh" ? "zh-cn" : language.c_str()));
    pango_cairo_context_set_shape_renderer(context, PaintInlineArt, nullptr, nullptr);
    return context;
}

/// Letters of the language's own script besides the Latin ones, so that the fonts that they fall back to are
/// resolved too. Fonts for the other scripts are left until a text needs them.
std::string WarmUpText()
{
    static const std::map<std::string, std::string, std::less<>> scripts{
        {"hi", "\u0939\u093F"}, {"ja", "\u304B\u30AB\u6F22"}, {"ko", "\uD55C"}, {"zh", "\u6C49"}, {"ru", "\u0416"}};
    const auto found = scripts.find(language);
    return found == scripts.end() ? "Pelmora" : "Pelmora " + found->second;
}

} // namespace

std::string TextFamilies()
{
    const char* region = language == "ja" ? "JP" : language == "ko" ? "KR" : "SC";
    return fmt::format("Manrope,Noto Sans Devanagari,Noto Sans CJK {},Noto Sans", region);
}

bool SetLanguage(std::string code)
{
    const bool changed = std::exchange(language, code) != code;
    if (changed)
        WarmUp();
    return changed;
}

void WarmUp()
{
    if (std::exchange(warmedFor, TextFamilies()) == warmedFor)
        return;
    for (const PangoWeight weight :
         {PANGO_WEIGHT_MEDIUM, PANGO_WEIGHT_SEMIBOLD, PANGO_WEIGHT_BOLD, PANGO_WEIGHT_ULTRABOLD})
    {
        const auto layout = NewLayout(WarmUpText(), warmedFor, 64, weight);
        pango_layout_get_extents(layout.get(), nullptr, nullptr);
    }
}

std::shared_ptr<PangoLayout> NewLayout(std::string_view text, const std::string& families, float size,
                                       PangoWeight weight)
{
    // Each layout has a context of its own, because changing a shared one would free the lines of all the others.
    PangoContext* context = NewContext();
    std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, weight);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

void SetGlyphOptions(PangoContext* context)
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
}

} // namespace pelmora::Fonts
