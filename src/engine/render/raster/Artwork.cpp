#include "engine/render/raster/Artwork.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Threads.h"
#include "engine/io/Paths.h"
#include "engine/render/raster/Surface.h"
#include "engine/render/text/Fonts.h"

#include <librsvg/rsvg.h>

#include <array>
#include <map>
#include <mutex>
#include <set>

namespace pelmora::Artwork
{
namespace
{

/// The size at which the emoji font holds its pictures.
constexpr float EmojiFontSize = 109;
constexpr const char* EmojiFamily = "Noto Color Emoji";
constexpr float IconFontSize = 96;
constexpr const char* IconFamily = "Material Icons";

struct Art
{
    std::shared_ptr<RsvgHandle> document;
    Vec2 size;
    /// A document may be rendered by one thread at a time.
    std::shared_ptr<std::mutex> rendering = std::make_shared<std::mutex>();
};

/// Emoji and icons are painted on workers with fonts of their own, since the fonts of a map serve one thread at a
/// time.
struct WorkerFonts
{
    std::mutex painting;
    PangoFontMap* fonts = pango_cairo_font_map_new();
};

/// Never destroyed, since a worker may still be painting while the process exits.
WorkerFonts& TheWorkerFonts()
{
    static auto& fonts = *new WorkerFonts;
    return fonts;
}

/// A worker reads the art ahead into it while the main thread looks art up. Never destroyed, since the worker may
/// still be reading while the process exits.
struct LoadedArt
{
    std::mutex loading;
    std::map<std::string, Art> art;
};

LoadedArt& TheLoadedArt()
{
    static auto& loaded = *new LoadedArt;
    return loaded;
}

/// What has been reported of missing art and icons, which workers report too. Never destroyed, for the same reason.
struct Reports
{
    std::mutex reporting;
    std::set<std::string> reported;
};

Reports& TheReports()
{
    static auto& reports = *new Reports;
    return reports;
}

const StaticReset reset([] {
    {
        LoadedArt& loaded = TheLoadedArt();
        const std::scoped_lock hold(loaded.loading);
        loaded.art.clear();
    }
    Reports& reports = TheReports();
    const std::scoped_lock hold(reports.reporting);
    reports.reported.clear();
});

void ReportOnce(const std::string& message)
{
    Reports& reports = TheReports();
    const std::scoped_lock hold(reports.reporting);
    if (reports.reported.insert(message).second)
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

/// A copy, which holds the document: a reset may clear the store while a worker that a quit left behind still paints.
Art Find(const std::string& name)
{
    LoadedArt& loaded = TheLoadedArt();
    {
        const std::scoped_lock hold(loaded.loading);
        if (const auto found = loaded.art.find(name); found != loaded.art.end())
            return found->second;
    }
    Art art = Load(name);
    const std::scoped_lock hold(loaded.loading);
    return loaded.art.try_emplace(name, std::move(art)).first->second;
}

/// An icon's name is a ligature in its font.
bool IsOneGlyph(PangoLayout* layout)
{
    const GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
    return runs && !runs->next && static_cast<PangoLayoutRun*>(runs->data)->glyphs->num_glyphs == 1 &&
           pango_layout_get_unknown_glyphs_count(layout) == 0;
}

void Render(const Art& art, cairo_t* painter, Vec2 box)
{
    const RsvgRectangle viewport{0, 0, art.size.x, art.size.y};
    const std::scoped_lock hold(*art.rendering);
    cairo_save(painter);
    cairo_scale(painter, box.x / art.size.x, box.y / art.size.y);
    rsvg_handle_render_document(art.document.get(), painter, &viewport, nullptr);
    cairo_restore(painter);
}

/// A layout of the workers' fonts that holds `text` in one family. Icons take the glyph options of the text's own
/// contexts; emoji only keep their glyphs off the pixel grid.
std::shared_ptr<PangoLayout> NewWorkerLayout(PangoFontMap* fonts, const char* family, float size,
                                             const std::string& text, bool asText)
{
    PangoContext* context = pango_font_map_create_context(fonts);
    if (asText)
        Fonts::SetGlyphOptions(context);
    else
        pango_context_set_round_glyph_positions(context, false);
    std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

std::shared_ptr<PangoLayout> NewEmojiLayout(PangoFontMap* fonts, const std::string& emoji)
{
    return NewWorkerLayout(fonts, EmojiFamily, EmojiFontSize, emoji, false);
}

/// For each pixel of a side shrunk to `to` pixels, the first pixel of the side of `from` that it covers, and how much
/// of each that it covers counts.
struct Cover
{
    int first;
    std::vector<float> weights;
};

std::vector<Cover> CoversOf(int from, int to)
{
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<Cover> covers(to);
    for (int i = 0; i < to; ++i)
    {
        const float start = static_cast<float>(i) * step;
        const float end = std::min(start + step, static_cast<float>(from));
        Cover& cover = covers[i];
        cover.first = static_cast<int>(start);
        for (int pixel = cover.first; static_cast<float>(pixel) < end; ++pixel)
        {
            const float overlap = std::min(end, pixel + 1.0f) - std::max(start, static_cast<float>(pixel));
            cover.weights.push_back(overlap / step);
        }
    }
    return covers;
}

/// Each pixel is the mean of the area that it covers, which keeps fine detail as even as the emoji's own; the pixels
/// are premultiplied, as a mean of colours must be.
Bitmap Shrunk(const Bitmap& picture, int width, int height)
{
    const std::vector<Cover> columns = CoversOf(picture.Width(), width);
    const std::vector<Cover> rows = CoversOf(picture.Height(), height);
    std::vector<std::array<float, 4>> across(static_cast<size_t>(width) * picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            std::array<float, 4>& sum = across[static_cast<size_t>(y) * width + x];
            for (size_t i = 0; i < columns[x].weights.size(); ++i)
            {
                const Rgba pixel = picture.At(columns[x].first + static_cast<int>(i), y);
                const float weight = columns[x].weights[i];
                sum = {sum[0] + pixel.r * weight, sum[1] + pixel.g * weight, sum[2] + pixel.b * weight,
                       sum[3] + pixel.a * weight};
            }
        }
    }
    Bitmap result(width, height);
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::min(255.0f, value + 0.5f)); };
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            std::array<float, 4> sum{};
            for (size_t i = 0; i < rows[y].weights.size(); ++i)
            {
                const std::array<float, 4>& part = across[static_cast<size_t>(rows[y].first + i) * width + x];
                const float weight = rows[y].weights[i];
                for (int c = 0; c < 4; ++c)
                    sum[c] += part[c] * weight;
            }
            result.At(x, y) = {channel(sum[0]), channel(sum[1]), channel(sum[2]), channel(sum[3])};
        }
    }
    return result;
}

/// Larger than the font holds it, which blurs a little.
Bitmap Enlarged(Bitmap picture, int width, int height)
{
    Unpremultiply(picture);
    Bitmap result = picture.Resized(width, height);
    Premultiply(result);
    return result;
}

} // namespace

void LoadAhead()
{
    Workers::Run([] {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Paths::Assets() / "art", error))
        {
            if (Workers::Leaving().IsCancelled())
                return;
            if (entry.path().extension() == ".svg")
                Find(entry.path().stem().string());
        }
    });
}

Vec2 SizeOfArt(const std::string& name)
{
    return Find(name).size;
}

void PaintArt(cairo_t* painter, const std::string& name, Vec2 box)
{
    if (const Art art = Find(name); art.document)
        Render(art, painter, box);
}

Painter ArtPainter(const std::string& name)
{
    Art art = Find(name);
    if (!art.document)
        return {};
    return [art = std::move(art)](cairo_t* painter, Vec2 box) { Render(art, painter, box); };
}

namespace
{

std::shared_ptr<PangoLayout> NewIconLayout(PangoFontMap* fonts, const std::string& name)
{
    return NewWorkerLayout(fonts, IconFamily, IconFontSize, name, true);
}

void PaintIconWith(PangoLayout* layout, cairo_t* painter, const std::string& name, Vec2 box)
{
    if (!IsOneGlyph(layout))
        return ReportOnce(fmt::format("There is no icon named \"{}\"", name));
    cairo_save(painter);
    cairo_scale(painter, box.x / IconFontSize, box.y / IconFontSize);
    cairo_move_to(painter, 0, IconFontSize);
    pango_cairo_layout_line_path(painter, pango_layout_get_line_readonly(layout, 0));
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_fill(painter);
    cairo_restore(painter);
}

} // namespace

void PaintIcon(cairo_t* painter, const std::string& name, Vec2 box)
{
    PaintIconWith(Fonts::NewLayout(name, IconFamily, IconFontSize).get(), painter, name, box);
}

Painter IconPainter(const std::string& name)
{
    return [name](cairo_t* painter, Vec2 box) {
        WorkerFonts& fonts = TheWorkerFonts();
        const std::scoped_lock hold(fonts.painting);
        PaintIconWith(NewIconLayout(fonts.fonts, name).get(), painter, name, box);
    };
}

Bitmap DecodeEmoji(const std::string& emoji)
{
    WorkerFonts& fonts = TheWorkerFonts();
    const std::scoped_lock hold(fonts.painting);
    const auto layout = NewEmojiLayout(fonts.fonts, emoji);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    const Surface surface(ink.width, ink.height);
    cairo_move_to(surface.Painter(), -ink.x, -ink.y);
    pango_cairo_show_layout(surface.Painter(), layout.get());
    return surface.Pixels();
}

Bitmap FitEmoji(const Bitmap& picture, Vec2 box, int margin)
{
    const int width = static_cast<int>(box.x) + 2 * margin;
    const int height = static_cast<int>(box.y) + 2 * margin;
    if (picture.IsEmpty())
        return Bitmap(width, height);
    const float scale =
        std::min(box.x / static_cast<float>(picture.Width()), box.y / static_cast<float>(picture.Height()));
    const int fittedWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Width()) * scale)));
    const int fittedHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Height()) * scale)));
    Bitmap fitted = fittedWidth <= picture.Width() && fittedHeight <= picture.Height()
                        ? Shrunk(picture, fittedWidth, fittedHeight)
                        : Enlarged(picture, fittedWidth, fittedHeight);
    return fitted.Cropped(-(width - fittedWidth) / 2, -(height - fittedHeight) / 2, width, height);
}

} // namespace pelmora::Artwork
