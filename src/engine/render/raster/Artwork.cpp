#include "engine/render/raster/Artwork.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/render/text/Fonts.h"

#include <librsvg/rsvg.h>

#include <map>
#include <set>

namespace pelmora::Artwork
{
namespace
{

/// The size at which the emoji font holds its pictures.
constexpr float EmojiFontSize = 109;
constexpr float IconFontSize = 96;

struct Art
{
    std::shared_ptr<RsvgHandle> document;
    Vec2 size;
};

std::map<std::string, Art> loadedArt;
std::set<std::string> reported;
const StaticReset reset([] {
    loadedArt.clear();
    reported.clear();
});

void ReportOnce(const std::string& message)
{
    if (reported.insert(message).second)
        Log::Write(Log::Severity::Error, message);
}

Vec2 DeclaredSize(RsvgHandle* document)
{
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height))
    {
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, nullptr, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Art Load(const std::string& name)
{
    const std::filesystem::path path = Paths::Assets() / "art" / (name + ".svg");
    const bool staysInside = !name.starts_with('/') && name.find("..") == std::string::npos;
    if (RsvgHandle* document = staysInside ? rsvg_handle_new_from_file(path.c_str(), nullptr) : nullptr)
    {
        const Art art{{document, g_object_unref}, DeclaredSize(document)};
        if (art.size.x > 0 && art.size.y > 0)
            return art;
    }
    ReportOnce(fmt::format("There is no readable art named \"{}\"", name));
    return {};
}

const Art& Find(const std::string& name)
{
    const auto found = loadedArt.find(name);
    return found != loadedArt.end() ? found->second : loadedArt[name] = Load(name);
}

/// An icon's name is a ligature in its font.
bool IsOneGlyph(PangoLayout* layout)
{
    const GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
    return runs && !runs->next && static_cast<PangoLayoutRun*>(runs->data)->glyphs->num_glyphs == 1 &&
           pango_layout_get_unknown_glyphs_count(layout) == 0;
}

} // namespace

Vec2 SizeOfArt(const std::string& name)
{
    return Find(name).size;
}

void PaintArt(cairo_t* painter, const std::string& name, Vec2 box)
{
    const Art& art = Find(name);
    if (!art.document)
        return;
    const RsvgRectangle viewport{0, 0, art.size.x, art.size.y};
    cairo_save(painter);
    cairo_scale(painter, box.x / art.size.x, box.y / art.size.y);
    rsvg_handle_render_document(art.document.get(), painter, &viewport, nullptr);
    cairo_restore(painter);
}

void PaintIcon(cairo_t* painter, const std::string& name, Vec2 box)
{
    const auto layout = Fonts::NewLayout(name, "Material Icons", IconFontSize);
    if (!IsOneGlyph(layout.get()))
        return ReportOnce(fmt::format("There is no icon named \"{}\"", name));
    cairo_save(painter);
    cairo_scale(painter, box.x / IconFontSize, box.y / IconFontSize);
    cairo_move_to(painter, 0, IconFontSize);
    pango_cairo_layout_line_path(painter, pango_layout_get_line_readonly(layout.get(), 0));
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_fill(painter);
    cairo_restore(painter);
}

void PaintEmoji(cairo_t* painter, const std::string& emoji, Vec2 box)
{
    const auto layout = Fonts::NewLayout(emoji, "Noto Color Emoji", EmojiFontSize);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0)
        return;

    // Painted at its own size first: Cairo filters a picture better than a glyph.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.width, ink.height);
    cairo_t* picturePainter = cairo_create(picture);
    cairo_move_to(picturePainter, -ink.x, -ink.y);
    pango_cairo_show_layout(picturePainter, layout.get());
    cairo_destroy(picturePainter);

    const double scale = std::min(box.x / ink.width, box.y / ink.height);
    cairo_save(painter);
    cairo_translate(painter, box.x / 2, box.y / 2);
    cairo_scale(painter, scale, scale);
    cairo_set_source_surface(painter, picture, -ink.width / 2.0, -ink.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BEST);
    cairo_paint(painter);
    cairo_restore(painter);
    cairo_surface_destroy(picture);
}

} // namespace pelmora::Artwork
