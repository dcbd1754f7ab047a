/*
 * Finds the layout and scale at which one text fits a box. Fit sends wrapping texts to FitWrapped
 * and others to FitLines, and both fall back on CutShort when even the smallest scale is too
 * large. Wherever a block will be shown shrunk, it is laid out in the box divided by its scale.
 * The unwrapped block is kept for good, while the last wrapped block and the last fit are each
 * replaced when the width or box changes.
 */
#include "engine/render/text/TextFitter.h"

#include <glib.h>

#include <utility>

namespace pelmora
{
namespace
{

/// Forgives the rounding in a size that was taken from the text itself.
constexpr float Tolerance = 0.25f;
constexpr float Unlimited = 1e6f;
// Each step halves the range: from 0.55 to 1, five leave about 0.014.
constexpr int ShrinkSteps = 5;
/// A last line narrower than this share of the others is left over, in a text of no more than `BalancedLines`.
constexpr float ShortLastLine = 0.3f;
constexpr size_t BalancedLines = 4;
constexpr int BalanceSteps = 6;

bool Fits(const TextBlock& block, Vec2 box)
{
    return block.Size().x <= box.x && block.TightHeight() <= box.y;
}

RichText WithEllipsis(const RichText& whole, size_t bytes)
{
    RichText cut{whole.text.substr(0, bytes), whole.spans};
    // If only spaces and line breaks are left, npos + 1 is 0 and everything is erased.
    cut.text.erase(cut.text.find_last_not_of(" \n") + 1);
    std::erase_if(cut.spans, [&cut](const RichText::Span& span) { return span.start >= cut.text.size(); });
    // Spans end before the ellipsis, which so takes the style's own look.
    for (RichText::Span& span : cut.spans)
        span.end = std::min(span.end, cut.text.size());
    cut.text += "…";
    return cut;
}

} // namespace

TextFitter::TextFitter(RichText text, const TextStyle& style)
    : _style(style), _unwrapped(std::make_shared<TextBlock>(std::move(text), style))
{
    // The scale is divided by, so it must stay above zero.
    _style.minScale = std::clamp(_style.minScale, 0.05f, 1.0f);
}

Vec2 TextFitter::PreferredSize(std::optional<float> width)
{
    // An empty optional is never greater than 0, so it gives the unwrapped size.
    return (_style.wrap && width > 0 ? WrappedAt(*width + Tolerance) : _unwrapped)->Size();
}

// The reference is to the stored answer, which a call with another box overwrites.
const FittedText& TextFitter::Fit(Vec2 box)
{
    box = {box.x > 0 ? box.x + Tolerance : Unlimited, box.y > 0 ? box.y + Tolerance : Unlimited};
    if (std::exchange(_fittedBox, box) != box)
        _fitted = _style.wrap ? FitWrapped(box) : FitLines(box);
    return _fitted;
}

TextFitter::Block TextFitter::WrappedAt(float width)
{
    if (_unwrapped->Size().x <= width)
        return _unwrapped;
    if (std::exchange(_wrappedWidth, width) != width)
        _wrapped = Balanced(std::make_shared<TextBlock>(_unwrapped->Text(), _style, width), width);
    return _wrapped;
}

TextFitter::Block TextFitter::Balanced(Block block, float width) const
{
    const size_t lines = block->LineCount();
    if (lines < 2 || lines > BalancedLines || block->LastLineWidth() >= ShortLastLine * block->Size().x ||
        block->Text().text.find('\n') != std::string::npos)
        return block;

    // The narrowest width that keeps the count of lines, and so evens them out.
    float tooNarrow = _unwrapped->Size().x / static_cast<float>(lines);
    // Text 300 wide on two lines in a width of 200 is tried between 150 and 200.
    float fits = width;
    for (int step = 0; step < BalanceSteps; ++step)
    {
        const float trial = (tooNarrow + fits) / 2;
        auto narrower = std::make_shared<TextBlock>(_unwrapped->Text(), _style, trial);
        // Checked against the full width, not the trial: a long word may stick out of the trial
        // but not out of the box.
        if (narrower->LineCount() == lines && narrower->Size().x <= width)
        {
            block = std::move(narrower);
            fits = trial;
        }
        else
            tooNarrow = trial;
    }
    return block;
}

FittedText TextFitter::FitLines(Vec2 box) const
{
    const float scale =
        std::min({1.0f, box.x / std::max(_unwrapped->Size().x, Tolerance), box.y / _unwrapped->TightHeight()});
    if (scale >= _style.minScale)
        return {_unwrapped, scale};
    return {CutShort(box / _style.minScale, TextBlock::Overflow::Ellipsis), _style.minScale};
}

FittedText TextFitter::FitWrapped(Vec2 box)
{
    if (const Block whole = WrappedAt(box.x); Fits(*whole, box))
        return {whole, 1};

    // Tries the smallest scale first; if that fails, no search is needed. From here on, best
    // always fits and tooLarge marks a scale taken as too big.
    FittedText best{WrappedAt(box.x / _style.minScale), _style.minScale};
    if (!Fits(*best.block, box / best.scale))
        return {CutShort(box / best.scale, TextBlock::Overflow::SplitWords), best.scale};

    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step)
    {
        const float scale = (best.scale + tooLarge) / 2;
        if (const Block block = WrappedAt(box.x / scale); Fits(*block, box / scale))
            best = {block, scale};
        else
            tooLarge = scale;
    }
    return best;
}

TextFitter::Block TextFitter::CutShort(Vec2 box, TextBlock::Overflow overflow) const
{
    const RichText& whole = _unwrapped->Text();
    const auto tooTall = [box](const Block& block) { return block->LineCount() > 1 && block->TightHeight() > box.y; };

    Block block = std::make_shared<TextBlock>(whole, _style, box.x, overflow);
    // Starts from the lines that fit, then drops a character at a time, because the added ellipsis
    // can itself wrap onto another line.
    for (size_t bytes = block->BytesWithin(box.y); tooTall(block);)
    {
        block = std::make_shared<TextBlock>(WithEllipsis(whole, bytes), _style, box.x, overflow);
        // Only the ellipsis is left, and there is no character before the start to step back to.
        if (bytes == 0)
            break;
        bytes = g_utf8_prev_char(whole.text.data() + bytes) - whole.text.data();
    }
    return block;
}

} // namespace pelmora
