#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class Image;
class Label;

namespace kit
{
class TapButton;
}

/// The look that all currency counters share: a pill with a symbol and a text, as wide as the text needs.
/// It sizes its own node, which may stand in a row or be placed by hand.
class CounterPill : public Component
{
public:
    static constexpr float Height = 96;

    enum class Taps
    {
        /// They reach whatever lies beneath, such as a button that the pill is shown on.
        PassThrough,
        /// The node becomes a button that dips and clicks, for a counter that tells of its taps.
        Taken
    };

    /// `art` names the symbol.
    explicit CounterPill(std::string art, Taps taps = Taps::PassThrough) : _art(std::move(art)), _taps(taps) {}

    /// What shakes and pulses, so that the counter's place in a layout is left alone.
    Node& Body() const { return *_body; }
    Node& Symbol() const { return *_symbol; }
    const std::string& Text() const;
    /// Null unless the pill takes taps.
    kit::TapButton* Button() const { return _button.Get(); }

    void SetCount(std::string text);
    /// Keeps its width while the digits change.
    void SetTime(std::string text);
    /// Stands out in the accent colour.
    void SetHighlighted(bool highlighted);

    void Shake();
    void Pulse(float scale);

protected:
    void OnCreated() override;

private:
    /// Sets the margins on both sides of the text from the text shown, and the pill's width from them.
    void SetTextSpacing(float textWidth);

    std::string _art;
    Taps _taps;
    Ref<kit::TapButton> _button;
    Ref<Node> _body;
    Ref<Node> _symbol;
    Ref<Image> _surface;
    Ref<Label> _text;
    Tween _animation;
};

} // namespace pelmora
