/*
 * Draws a symbol and a text on a pill that resizes itself to each new text. SetCount and SetTime
 * set style and text first and then pass a width to SetTextSpacing, which reads both back to
 * choose the margins. Shake and Pulse move only the body inside the node, so the size given to the
 * layout stays as it is.
 */
#include "progress/views/CounterPill.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

namespace
{

constexpr float SymbolSize = 66;
constexpr float PaddingLeft = 17;
constexpr float PaddingRight = 14;
constexpr float TextSpacingOneSymbol = 28;
constexpr float TextSpacingMoreSymbols = 20;
/// A clock is wide already, and its digits are measured with room to spare.
constexpr float TextSpacingClock = 10;
constexpr float DigitWidth = 24;
constexpr float ColonWidth = 11;
/// The hit area reaches out to the size of a tap target, and no further than half the gap between two counters.
constexpr float TapPadding = 10;
constexpr kit::Font CounterFont = kit::Type::Strong.Sized(46);
/// Smaller, so that two running clocks and the coins still fit into a top bar.
constexpr kit::Font TimeFont = kit::Type::Strong.Sized(38);

} // namespace

void CounterPill::OnCreated()
{
    GetNode().Place(Anchor::Center, {0, Height});
    Node* holder = &GetNode();
    if (_taps == Taps::Taken)
    {
        _button = GetNode().Add<kit::TapButton>();
        _button->SetFadesWhenDisabled(false);
        _button->SetPadding(TapPadding);
        // With a button, the body hangs from the button's face instead of the node itself.
        holder = &_button->Face();
    }
    _body = holder->AddChild("Body");
    kit::DropShadow(*_body, Height / 2);
    _surface = kit::Shape(*_body, "Surface", Sprite::Pill(), kit::Tone::Card);
    _symbol = kit::Picture(*_body, "Symbol", Sprite::Art(_art), {SymbolSize, SymbolSize}).GetNode();
    _symbol->Place(Anchor::Left, {SymbolSize, SymbolSize}, {PaddingLeft, 0}).SetPivotInPlace(Anchor::Center);
    _text = kit::Text(*_body, "Count", {}, CounterFont);
    // Comes last because it needs the text node, and gives the pill its first real width in place
    // of 0.
    SetCount("0");
}

const std::string& CounterPill::Text() const
{
    return _text->Text();
}

void CounterPill::SetCount(std::string text)
{
    // The style goes first, so that the text is measured in the font it will be shown in, even
    // after a clock.
    _text->SetStyle(CounterFont.style).SetText(std::move(text));
    SetTextSpacing(_text->PreferredSize().x);
}

void CounterPill::SetTime(std::string text)
{
    // Counts fixed widths instead of measuring, so a clock keeps its size while its digits change:
    // "12:34" is 4 * 24 + 11 = 107.
    float width = 0;
    for (const char character : text)
        width += character == ':' ? ColonWidth : DigitWidth;
    _text->SetStyle(TimeFont.style).SetText(std::move(text));
    SetTextSpacing(width);
}

void CounterPill::SetTextSpacing(float textWidth)
{
    const std::string& text = _text->Text();
    const bool isClock = _text->Style() == TimeFont.style;
    const float margin = isClock ? TextSpacingClock : text.size() < 2 ? TextSpacingOneSymbol : TextSpacingMoreSymbols;
    _text->GetNode().Fill({.left = PaddingLeft + SymbolSize + margin, .right = PaddingRight + margin});
    // The margin stands on both sides of the text. For the clock "12:34" that is 17 + 66 + 10 +
    // 107 + 10 + 14 = 224.
    const float total = std::ceil(PaddingLeft + SymbolSize + margin + textWidth + margin + PaddingRight);
    kit::Fix(GetNode().SetWidth(total), total, Height);
}

void CounterPill::SetHighlighted(bool highlighted)
{
    kit::Paint(*_surface, highlighted ? kit::Tone::Accent : kit::Tone::Card);
    kit::Paint(*_text, highlighted ? kit::Tone::White : kit::Tone::Text);
}

void CounterPill::Shake()
{
    struct Swing
    {
        float x;
        float seconds;
    };

    // Ends a running shake or pulse first, so that the new one starts from the body's resting
    // place and the two never overlap.
    _animation.Complete();
    const Sequence shake(this);
    for (const Swing swing : {Swing{-15, 0.05f}, Swing{15, 0.1f}, Swing{-5, 0.1f}, Swing{5, 0.1f}})
        shake.Append(Animate::MoveX(*_body, swing.x, swing.seconds)).AppendInterval(0.01f);
    // The last step returns the body to 0, about 0.44 seconds after the start.
    _animation = shake.Append(Animate::MoveX(*_body, 0, 0.05f));
}

void CounterPill::Pulse(float scale)
{
    _animation.Complete();
    _animation = Sequence(this)
                     .Append(Animate::Scale(*_body, scale, 0.2f))
                     .AppendInterval(0.1f)
                     .Append(Animate::Scale(*_body, 1, 0.2f));
}

} // namespace pelmora
