/*
 * Plays the visible side of the tutorial: a tap hand and a zoom hand for each of the two pictures,
 * a message panel, and switches for controls borrowed from the game screen. The paired hands rest
 * under a wrapper node, move in among a picture's markers when shown, and go back once they have
 * faded out. The show, move, hide and message methods return a Sequence, so a caller can chain or
 * join them.
 */
#include "play/tutorial/GameTutorialView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "play/field/Field.h"
#include "play/tutorial/TapHand.h"
#include "play/tutorial/ZoomHand.h"

namespace pelmora
{
namespace
{

constexpr float MessageMoveTime = 0.5f;
constexpr float MessageStayTime = 1;
constexpr float MessageDrop = 300;

// Input follows visibility, because a group at alpha 0 could otherwise still catch taps.
void SetShown(CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1 : 0).SetBlocksInput(shown);
}

/// Moves each hand in among its picture's markers, where it follows zoom and pan, and shows it.
template <class Hand>
Sequence ShowOnPictures(Owner owner, const std::array<Ref<Hand>, 2>& hands, const std::array<Ref<Node>, 2>& zones,
                        auto show)
{
    const Sequence both(owner);
    for (size_t i = 0; i < hands.size(); ++i)
    {
        // Inserted ahead of the show step, which sets a position local to the new parent. It waits
        // for playback, while show() below already runs as the sequence is built and so ends the
        // hand's earlier fade at that point.
        both.InsertCallback(0, [hand = hands[i], parent = zones[i]] { hand->SetParent(*parent, false); });
        both.Insert(0, show(*hands[i]));
    }
    return both;
}

// Both hands fade together, and each changes parent only after its own fade, so it is not seen
// leaving the picture. Passing true puts its scale back to 1, so nothing picked up under a zoomed
// picture stays.
template <class Hand>
Sequence HideAndRest(Owner owner, const std::array<Ref<Hand>, 2>& hands, Ref<Node> rest)
{
    const Sequence both(owner);
    for (const Ref<Hand>& hand : hands)
        both.Insert(0, hand->Hide().OnComplete([hand, rest] { hand->SetParent(*rest, true); }));
    return both;
}

} // namespace

PinchableScrollRect& GameTutorialView::Zoom() const
{
    return _parts.field->Zoom();
}

Sequence GameTutorialView::ShowTapHand(Vec2 localStart, float angle)
{
    return ShowOnPictures(this, _tapHand, _parts.zones,
                          [=](TapHand& hand) { return hand.ShowLocal(localStart, angle); });
}

Sequence GameTutorialView::MoveTapHand(Vec2 localTarget)
{
    return Sequence(this)
        .Append(_tapHand[0]->AnimationLocal(localTarget))
        .Join(_tapHand[1]->AnimationLocal(localTarget));
}

Sequence GameTutorialView::HideTapHand()
{
    return HideAndRest(this, _tapHand, _uiElementsWrapper);
}

void GameTutorialView::SetTapHandAsLastSibling()
{
    for (const Ref<TapHand>& hand : _tapHand)
        hand->SetTapHandAsLastSibling();
}

Sequence GameTutorialView::ShowZoomHand(Vec2 localPosition)
{
    return ShowOnPictures(this, _zoomHand, _parts.zones, [=](ZoomHand& hand) { return hand.Show(localPosition); });
}

Sequence GameTutorialView::HideZoomHand()
{
    return HideAndRest(this, _zoomHand, _uiElementsWrapper);
}

Sequence GameTutorialView::ShowMessagePanel(std::string text)
{
    Node& panel = _messagePanel->GetNode();
    // Lasts 0.5 + 1 + 0.5 = 2 seconds. Position, scale and text are set in a callback when
    // playback gets here, which undoes the 300 drop of the message before and lets several
    // messages be queued.
    return Sequence(this)
        .AppendCallback([this, &panel, text] {
            panel.SetPosition({}).SetScale(0);
            _messagePanelText->SetRichText(text);
        })
        .Append(Animate::Scale(panel, 1, MessageMoveTime).SetEase(Ease::OutBack))
        .Join(Animate::Fade(*_messagePanel, 1, MessageMoveTime))
        .AppendInterval(MessageStayTime)
        .Append(Animate::MoveY(panel, -MessageDrop, MessageMoveTime))
        .Join(Animate::Fade(*_messagePanel, 0, MessageMoveTime));
}

void GameTutorialView::ActiveHeardView(bool active)
{
    SetShown(*_parts.heartGroup, active);
}

void GameTutorialView::ActiveHintView(bool active)
{
    SetShown(*_parts.hintGroup, active);
}

void GameTutorialView::ActivateZoom(bool active)
{
    SetShown(*_parts.zoomGroup, active);
}

// The message panel and the hint hand stay under this wrapper, which starts inactive, so neither
// is seen until it is switched on.
void GameTutorialView::ActiveUiElementsWrapper(bool active)
{
    _uiElementsWrapper->SetActive(active);
}

void GameTutorialView::ActivePanelsGroup(bool active)
{
    _parts.field->SetActiveTopPanelFast(active);
    _parts.field->SetActiveBottomPanelFast(active);
}

void GameTutorialView::StopAnimations()
{
    for (const Ref<TapHand>& hand : {_tapHand[0], _tapHand[1], _tapHandOnce})
        hand->HideFast();
    for (const Ref<ZoomHand>& hand : _zoomHand)
        hand->HideFast();
    _messagePanel->SetAlpha(0);
}

} // namespace pelmora
