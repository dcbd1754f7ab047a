#pragma once

#include "engine/render/text/TextBlock.h"

namespace pelmora
{

struct FittedText
{
    std::shared_ptr<const TextBlock> block;
    /// What the block is shrunk by.
    float scale = 1;
};

/// Measures one text and fits it into boxes: by wrapping, then by shrinking, and only then by splitting words and
/// cutting it short. A short text that would leave a word or two alone on its last line has its lines evened out.
/// It remembers its last answers, because layout asks the same again and again.
class TextFitter
{
public:
    TextFitter(RichText text, const TextStyle& style);

    Vec2 PreferredSize(std::optional<float> width);
    /// A side of 0 sets no limit.
    const FittedText& Fit(Vec2 box);

private:
    using Block = std::shared_ptr<const TextBlock>;

    Block WrappedAt(float width);
    Block Balanced(Block block, float width) const;
    FittedText FitLines(Vec2 box) const;
    FittedText FitWrapped(Vec2 box);
    Block CutShort(Vec2 box, TextBlock::Overflow overflow) const;

    TextStyle _style;
    Block _unwrapped;
    Block _wrapped;
    float _wrappedWidth = 0;
    FittedText _fitted;
    Vec2 _fittedBox;
};

} // namespace pelmora
