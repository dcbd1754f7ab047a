#pragma once

#include "engine/canvas/input/Button.h"
#include "engine/tween/Tween.h"
#include "ui/kit/Pieces.h"

namespace pelmora::kit
{

/// Anything tappable: it clicks, dips while pressed and fades while it is not interactable. Its look goes under
/// `Face()`, so that the dip neither shrinks the tap area nor fights with animations of the node itself.
class TapButton : public Button
{
public:
    explicit TapButton(float pressedScale = 0.95f) : _pressedScale(pressedScale) {}

    Node& Face() const { return *_face; }
    void SetFadesWhenDisabled(bool fades) { _fadesWhenDisabled = fades; }

    /// Subscribes to the click, in a chain.
    template <class Self, class Handler>
    TapButton& OnTap(Self owner, Handler handler)
    {
        OnClick.Subscribe(owner, std::move(handler));
        return *this;
    }

protected:
    void OnCreated() override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    float _pressedScale;
    bool _fadesWhenDisabled = true;
    Ref<Node> _face;
    Tween _dip;
};

enum class ButtonStyle
{
    /// The one thing that a screen suggests.
    Primary,
    /// An alternative to it.
    Secondary,
    /// Only words: "Later", "No, thanks".
    Quiet,
    Gold,
    Danger,
    /// White, on a coloured banner.
    Light
};

struct PillLook
{
    ButtonStyle style = ButtonStyle::Primary;
    /// A glyph of the icon font before the words.
    std::string icon;
    /// Or an emoji or art in its own colours.
    Sprite picture;
    Vec2 size{ButtonWidth, ButtonHeight};
};

/// A button with words, and perhaps a symbol before them.
class PillButton : public TapButton
{
public:
    PillButton(Words words, PillLook look) : _words(std::move(words)), _look(std::move(look)) {}

    Label& Caption() const { return *_caption; }
    /// Inactive when it has none.
    Image& Symbol() const { return *_symbol; }
    void SetStyle(ButtonStyle style);

protected:
    void OnCreated() override;

private:
    Words _words;
    PillLook _look;
    Ref<Image> _shadow;
    Ref<Image> _surface;
    Ref<Image> _symbol;
    Ref<Label> _caption;
};

struct RoundLook
{
    float size = TapSize;
    ThemedColor surface = Tone::Card;
    ThemedColor glyph = Tone::Text;
    /// Only the glyph, without disc and shadow.
    bool bare = false;
};

/// A round button with one glyph.
class IconButton : public TapButton
{
public:
    IconButton(std::string icon, RoundLook look) : TapButton(0.9f), _icon(std::move(icon)), _look(look) {}

    Image& Glyph() const { return *_glyph; }
    void SetIcon(std::string icon) { _glyph->SetSprite(Sprite::Icon(std::move(icon))); }

protected:
    void OnCreated() override;

private:
    std::string _icon;
    RoundLook _look;
    Ref<Image> _glyph;
};

/// Fills its parent until it is placed or laid out.
TapButton& Tappable(Node& parent, std::string name, float pressedScale = 0.97f);
/// These two have their size, and stand at the parent's centre until they are placed or laid out.
PillButton& Pill(Node& parent, std::string name, Words words, PillLook look = {});
IconButton& Round(Node& parent, std::string name, std::string icon, RoundLook look = {});

} // namespace pelmora::kit
