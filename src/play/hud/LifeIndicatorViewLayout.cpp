/*
 * Builds the life indicator's nodes and switches them between a counted and an unlimited look.
 * OnCreated stacks three groups: the whole heart, its two broken halves and, on top, the number.
 * The two looks are stored first, because the outline is made from the default one and
 * ShowUnlimited later picks between them.
 */
#include "play/hud/LifeIndicatorView.h"

#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

namespace
{

/// Pale, yet dark enough to carry the white number.
constexpr ThemedColor Drained = Tone::Faded(Tone::Heart, 0.5f);
/// The halves fall apart about the heart's tip.
constexpr Vec2 Tip{0.5f, 0.09f};

} // namespace

void LifeIndicatorView::OnCreated()
{
    _defaultState = {Sprite::Art("heart"), Drained};
    _infinityState = {Sprite::Art("heart_unlimited"), Tone::White};
    _lifeBgGroup = GetNode().AddChild<CanvasGroup>("Whole");
    _bgImage = Shape(_lifeBgGroup->GetNode(), "Outline", _defaultState.sprite, _defaultState.color);
    _fillImage = Shape(_lifeBgGroup->GetNode(), "Fill", Sprite::Art("heart"), Tone::Heart);
    // Being the later sibling, the fill covers the outline; where it is not filled, from the top
    // down, the drained colour shows.
    _fillImage->SetFillMethod(Image::FillMethod::FromBottom);

    _brokenHeart = GetNode().AddChild<CanvasGroup>("Broken");
    _leftPart = Shape(_brokenHeart->GetNode(), "Left", Sprite::Art("heart_left"), Tone::Heart).GetNode().SetPivot(Tip);
    _rightPart =
        Shape(_brokenHeart->GetNode(), "Right", Sprite::Art("heart_right"), Tone::Heart).GetNode().SetPivot(Tip);

    _playPanel = GetNode().AddChild<CanvasGroup>("Counter");
    const Font font = Type::Heading.Weighted(FontWeight::ExtraBold).Tinted(Tone::White);
    _counter = Text(_playPanel->GetNode(), "Lives", {}, font);
    _counter->GetNode().Fill({.left = 22, .top = 10, .right = 22, .bottom = 20});
    ResetView();
}

// Sets the same properties either way, so it can be called repeatedly and in any order. The fill
// has to go as well as the number, or it would cover the unlimited sprite.
void LifeIndicatorView::ShowUnlimited(bool unlimited)
{
    _counter->GetNode().SetActive(!unlimited);
    _fillImage->GetNode().SetActive(!unlimited);
    const LifeIndicatorState& state = unlimited ? _infinityState : _defaultState;
    _bgImage->SetSprite(state.sprite);
    Paint(*_bgImage, state.color);
}

} // namespace pelmora
