#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class Image;
class Label;

/// The look that all currency counters share: a pill with a symbol and a text, as wide as the text needs.
/// It sizes its own node, which may stand in a row or be placed by hand.
class CounterPill : public Component
{
public:
    static constexpr float Height = 96;

    /// `art` names the symbol.
    explicit CounterPill(std::string art) : _art(std::move(art)) {}

    /// What shakes and pulses, so that the counter's place in a layout is left alone.
    Node& Body() const { return *_body; }
    Node& Symbol() const { return *_symbol; }
    const std::string& Text() const;

    void SetCount(std::string text);
    /// Keeps its width while the digits change.
    void SetTime(std::string text);
    /// Stands out in the accent colour.
    void SetHighlighted(bool highlighted);

    void Shake();
    void Pulse();

protected:
    void OnCreated() override;

private:
    void FitText(float width);

    std::string _art;
    Ref<Node> _body;
    Ref<Node> _symbol;
    Ref<Image> _surface;
    Ref<Label> _text;
    Tween _animation;
};

} // namespace pelmora
