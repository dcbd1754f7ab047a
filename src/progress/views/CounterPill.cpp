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
constexpr float DigitWidth = 24;
constexpr float ColonWidth = 11;
constexpr float PulseScale = 1.1f;
constexpr kit::Font CounterFont = kit::Type::Strong.Sized(46);
/// Smaller, so that two running clocks and the coins still fit into a top bar.
constexpr kit::Font TimeFont = kit::Type::Strong.Sized(38);

} // namespace

void CounterPill::OnCreated()
{
    GetNode().Place(Anchor::Center, {0, Height});
    _body = GetNode().AddChild("Body");
    kit::DropShadow(*_body, Height / 2);
    _surface = kit::Shape(*_body, "Surface", Sprite::Pill(), kit::Tone::Card);
    _symbol = kit::Picture(*_body, "Symbol", Sprite::Art(_art), {SymbolSize, SymbolSize}).GetNode();
    _symbol->Place(Anchor::Left, {SymbolSize, SymbolSize}, {PaddingLeft, 0}).SetPivotInPlace(Anchor::Center);
    _text = kit::Text(*_body, "Count", {}, CounterFont);
    _text->GetNode().Fill({.left = PaddingLeft + SymbolSize, .right = PaddingRight});
    SetCount("0");
}

const std::string& CounterPill::Text() const
{
    return _text->Text();
}

void CounterPill::SetCount(std::string text)
{
    const float spacing = text.size() < 2 ? TextSpacingOneSymbol : TextSpacingMoreSymbols;
    FitText(_text->SetStyle(CounterFont.style).SetText(std::move(text)).PreferredSize().x + 2 * spacing);
}

void CounterPill::SetTime(std::string text)
{
    float width = TextSpacingMoreSymbols;
    for (const char character : text)
        width += character == ':' ? ColonWidth : DigitWidth;
    _text->SetStyle(TimeFont.style).SetText(std::move(text));
    FitText(width);
}

void CounterPill::FitText(float width)
{
    const float total = std::ceil(PaddingLeft + SymbolSize + width + PaddingRight);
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

    _animation.Complete();
    const Sequence shake(this);
    for (const Swing swing : {Swing{-15, 0.05f}, Swing{15, 0.1f}, Swing{-5, 0.1f}, Swing{5, 0.1f}})
        shake.Append(Animate::MoveX(*_body, swing.x, swing.seconds)).AppendInterval(0.01f);
    _animation = shake.Append(Animate::MoveX(*_body, 0, 0.05f));
}

void CounterPill::Pulse()
{
    _animation.Complete();
    _animation = Sequence(this)
                     .Append(Animate::Scale(*_body, PulseScale, 0.2f))
                     .AppendInterval(0.1f)
                     .Append(Animate::Scale(*_body, 1, 0.2f));
}

} // namespace pelmora
