/*
 * Builds the tappable controls in layers: TapButton supplies the face, the audio player, the press
 * dip and the fading, and the pill and round buttons draw their looks onto that face. Both call
 * TapButton::OnCreated first, since Face() has no node to return before it. Size and tap padding
 * are set on the button itself, while scale and alpha change on the face alone. The free functions
 * at the end add one of these buttons to a parent.
 */
#include "ui/kit/Buttons.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"
#include "ui/audio/AudioPlayer.h"

namespace pelmora::kit
{

namespace
{

constexpr float DisabledAlpha = 0.45f;

struct PillTones
{
    ThemedColor surface;
    ThemedColor text;
    bool raised;
};

PillTones TonesOf(ButtonStyle style)
{
    switch (style)
    {
    case ButtonStyle::Primary:
        return {Tone::Accent, Tone::White, true};
    case ButtonStyle::Secondary:
        return {Tone::Wash(Tone::Accent), Tone::AccentText, false};
    case ButtonStyle::Gold:
        return {Tone::Gold, Tone::Ink, true};
    case ButtonStyle::Danger:
        return {Tone::Heart, Tone::White, true};
    case ButtonStyle::Light:
        return {Tone::White, Tone::Accent, false};
    case ButtonStyle::Quiet:
        break;
    }
    // Quiet ends up here: its surface is clear and its shadow off, which leaves only the words and
    // symbol.
    return {Tone::Fixed(Color::Clear()), Tone::SoftText, false};
}

} // namespace

void TapButton::OnCreated()
{
    Button::OnCreated();
    _face = Floating(GetNode().AddChild("Face"));
    GetNode().Add<AudioPlayer>();
    OnPressedChanged.Subscribe(this, &TapButton::ShowPressed);
    OnInteractableChanged.Subscribe(this, [this](bool interactable) {
        // The flag is read only when interactability changes, so SetFadesWhenDisabled does not
        // alter a button that has already faded.
        _face->Ensure<CanvasGroup>().SetAlpha(interactable || !_fadesWhenDisabled ? 1 : DisabledAlpha);
    });
}

void TapButton::OnDisable()
{
    Button::OnDisable();
    // A button disabled while pressed would otherwise come back with its face still shrunk.
    _dip.Kill();
    _face->SetScale(1);
}

void TapButton::ShowPressed(bool pressed)
{
    // Only one tween may drive the face's scale, so a release in mid-dip replaces the dip.
    _dip.Kill();
    _dip = pressed ? Animate::Scale(*_face, _pressedScale, 0.07f)
                   : Animate::Scale(*_face, 1, 0.18f).SetEase(Ease::OutBack);
}

void PillButton::OnCreated()
{
    TapButton::OnCreated();
    const float height = _look.size.y;
    Fix(GetNode().Place(Anchor::Center, _look.size), _look.size.x, height);
    // Half of what the height lacks to TapSize goes to the padding: a pill 20 units too low gets
    // 10, and one that is tall enough gets 0.
    SetPadding(std::max(TapSize - height, 0.0f) / 2);
    _shadow = DropShadow(Face(), height / 2);
    _surface = Shape(Face(), "Surface", Sprite::Pill(), Tone::Accent);

    Node& row = Row(Face(), "Content", {.spacing = 20, .padding = Insets::Symmetric(height * 0.3f, 0)});
    // An icon name wins over the picture. With neither, the symbol equals an empty Sprite and its
    // node is switched off below.
    const Sprite symbol = _look.icon.empty() ? _look.picture : Sprite::Icon(_look.icon);
    _symbol = Picture(row, "Symbol", symbol, Vec2{height, height} * 0.46f);
    _symbol->GetNode().SetActive(symbol != Sprite());
    // The type grows with the pill up to 52: a height of 100 gives 44, while 150 would give 66 and
    // is held at 52.
    _caption = Text(row, "Label", _words, Type::Strong.Sized(std::min(52.0f, height * 0.44f)));
    // This has to come last, as SetStyle paints the shadow, surface, symbol and caption made
    // above.
    SetStyle(_look.style);
}

void PillButton::SetStyle(ButtonStyle style)
{
    const PillTones tones = TonesOf(style);
    _shadow->GetNode().SetActive(tones.raised);
    Paint(*_shadow, {tones.surface.light.WithAlpha(0.34f), Tone::Shadow.dark});
    Paint(*_surface, tones.surface);
    Paint(*_caption, tones.text);
    // An icon takes the colour of the words, whereas a picture keeps its own.
    if (!_look.icon.empty())
        Paint(*_symbol, tones.text);
}

void IconButton::OnCreated()
{
    TapButton::OnCreated();
    Fix(GetNode().Place(Anchor::Center, {_look.size, _look.size}), _look.size, _look.size);
    SetPadding(std::max(TapSize - _look.size, 0.0f) / 2);
    if (!_look.bare)
    {
        DropShadow(Face(), _look.size / 2);
        Shape(Face(), "Surface", Sprite::Pill(), _look.surface);
    }
    _glyph = Icon(Face(), _icon, _look.size * 0.56f, _look.glyph);
}

TapButton& Tappable(Node& parent, std::string name, float pressedScale)
{
    return parent.AddChild<TapButton>(std::move(name), pressedScale);
}

PillButton& Pill(Node& parent, std::string name, Words words, PillLook look)
{
    return parent.AddChild<PillButton>(std::move(name), std::move(words), std::move(look));
}

IconButton& Round(Node& parent, std::string name, std::string icon, RoundLook look)
{
    return parent.AddChild<IconButton>(std::move(name), std::move(icon), look);
}

} // namespace pelmora::kit
