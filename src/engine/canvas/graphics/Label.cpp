#include "engine/canvas/graphics/Label.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/TextFitter.h"
#include "engine/scene/Stage.h"

namespace pelmora
{
namespace
{

/// Texts that are shown for the first time are fitted and painted for up to this much of a frame's processor time; the
/// rest wait for the next frames, so that a new screen full of words comes over two or three frames instead of stalling
/// one. A text that is already shown is always painted again at once, so that nothing blinks while it is scaled.
constexpr double NewTextMillisecondsPerFrame = 2;
/// A frame that has already worked this long since the previous drawing, as one that builds a new screen does,
/// paints only one new text and leaves the rest to the frames after it.
constexpr double BusyFrameMilliseconds = 4;

/// What painting new texts has taken of the current frame.
struct NewTextTime
{
    std::int64_t frame = -1;
    double milliseconds = 0;
    int painted = 0;
    /// The processor time at which the previous drawing ended.
    double drawnAt = 0;

    bool IsSpent()
    {
        if (std::exchange(frame, Time::Frame()) != Time::Frame())
            milliseconds = 0, painted = 0;
        if (painted == 0)
            return false;
        return milliseconds >= NewTextMillisecondsPerFrame ||
               Clock::ThreadMilliseconds() - drawnAt >= BusyFrameMilliseconds;
    }
};

NewTextTime newTextTime;

} // namespace

/// The raster that is shown, and what it was painted from.
struct Label::Painted
{
    std::shared_ptr<const TextBlock> block;
    /// Pixels for one of the block's units.
    float scale = 0;
    Color color;
    TextRaster raster;
};

Label::Label(std::string text, TextStyle style, Color color)
    : Graphic(color), _text(std::move(text)), _style(style), _painted(std::make_unique<Painted>())
{}

Label::~Label() = default;

std::string Label::PlainText() const
{
    return Parse().Readable();
}

Label& Label::SetText(std::string text)
{
    return Assign(std::move(text), false);
}

Label& Label::SetRichText(std::string markup)
{
    return Assign(std::move(markup), true);
}

Label& Label::Assign(std::string text, bool isRich)
{
    if (text != _text || isRich != _isRich)
    {
        _text = std::move(text);
        _isRich = isRich;
        Invalidate();
    }
    return *this;
}

Label& Label::SetStyle(TextStyle style)
{
    if (std::exchange(_style, style) != style)
        Invalidate();
    return *this;
}

Vec2 Label::PreferredSize(std::optional<float> width) const
{
    return Fitter().PreferredSize(width);
}

std::string Label::ShownText() const
{
    return Fitted().block->Text().Readable();
}

float Label::ShownScale() const
{
    return Fitted().scale;
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const
{
    const FittedText& text = Fitted();
    const Vec2 offset = (GetNode().ToLocal(worldPoint) - TopLeftOf(text)) / text.scale;
    return text.block->LinkAt({offset.x, -offset.y});
}

void Label::SetLanguage(std::string code)
{
    if (!Fonts::SetLanguage(std::move(code)) || !Stage::Exists())
        return;
    for (const auto& scene : Stage::Current().Scenes())
    {
        for (Label* label : scene->Root().GetAllInChildren<Label>())
            label->Invalidate();
    }
}

void Label::DrawingEnded()
{
    newTextTime.drawnAt = Clock::ThreadMilliseconds();
}

void Label::Invalidate()
{
    _fitter.reset();
    MarkMeshDirty();
    GetNode().MarkLayoutDirty();
}

RichText Label::Parse() const
{
    return _isRich ? RichText::Parse(_text) : RichText::Plain(_text);
}

TextFitter& Label::Fitter() const
{
    if (!_fitter)
        _fitter = std::make_unique<TextFitter>(Parse(), _style);
    return *_fitter;
}

const FittedText& Label::Fitted() const
{
    return Fitter().Fit(GetNode().Size());
}

Vec2 Label::TopLeftOf(const FittedText& text) const
{
    const Rect rect = GetNode().LocalRect();
    const Vec2 size = text.block->Size() * text.scale;
    // In a node that only just holds the letters, the room around them hangs over on both sides.
    const bool cramped = rect.height > 0 && size.y > rect.height;
    const Vec2 align{_style.align.x, cramped ? 0.5f : _style.align.y};
    return rect.PointAt(align) + size * Vec2{-align.x, 1 - align.y};
}

Rect Label::Reach() const
{
    const Rect rect = GetNode().LocalRect();
    const Vec2 beyond = rect.IsEmpty() ? Fitted().block->Size() : Vec2{_style.size, _style.size} / 2;
    return rect.Inset(Insets::Symmetric(-beyond.x, -beyond.y));
}

Color Label::Tint() const
{
    return _painted->raster.colored ? Color::White().WithAlpha(Alpha()) : GetColor();
}

void Label::BuildMesh(Mesh& mesh, const MeshTarget& target)
{
    if (_text.empty())
        return;
    // Fitting a new text lays it out again at the scale that fits, which costs about as much as painting it.
    const bool isNew = !_painted->raster.texture;
    if (isNew && !target.still && newTextTime.IsSpent())
        return MarkMeshDirty();
    const double start = isNew ? Clock::ThreadMilliseconds() : 0;
    const FittedText& text = Fitted();
    Paint(text, target);
    if (isNew)
    {
        newTextTime.milliseconds += Clock::ThreadMilliseconds() - start;
        ++newTextTime.painted;
    }
    if (!_painted->raster.texture)
        return;

    const Vec2 baseline = TopLeftOf(text) - Vec2{0, text.block->FirstBaseline() * text.scale};
    const float texel = text.scale / _painted->scale;
    mesh.Begin(_painted->raster.texture);
    mesh.AddQuad(_painted->raster.rect, {}, Transform::From(baseline, 0, {texel, texel}));
    if ((target.scale * texel - Vec2{1, 1}).Length() < 1e-3f)
        mesh.gridPoint = baseline;
}

void Label::Paint(const FittedText& text, const MeshTarget& target)
{
    Painted& painted = *_painted;
    const bool sameText = painted.block == text.block;
    const float scale = target.RasterScale(sameText ? painted.scale / text.scale : 0) * text.scale;
    const Color color = GetColor().WithAlpha(1);
    if (sameText && std::abs(scale - painted.scale) < scale * 1e-4f &&
        (!painted.raster.colored || color == painted.color))
        return;

    // White text can be tinted for nothing, but not when it has emoji, art or colours in it. Those that its markup
    // shows are painted in their colours at once.
    const bool marked = text.block->HasMarkedColors();
    TextRaster raster = text.block->Paint(scale, marked ? color : Color::White());
    if (raster.colored && !marked)
        raster.texture = text.block->Paint(scale, color).texture;
    painted = {text.block, scale, color, std::move(raster)};
}

} // namespace pelmora
