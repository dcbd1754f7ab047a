/*
 * Builds the nodes that the tutorial view owns under one inactive wrapper, and switches the back
 * button between its icon and its text.
 */
#include "play/tutorial/GameTutorialView.h"

#include "play/tutorial/TapHand.h"
#include "play/tutorial/ZoomHand.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

void GameTutorialView::OnCreated()
{
    _uiElementsWrapper = GetNode().AddChild("Elements").SetActive(false);
    for (size_t i = 0; i < _tapHand.size(); ++i)
    {
        _tapHand[i] = _uiElementsWrapper->AddChild<TapHand>("TapHand");
        _zoomHand[i] = _uiElementsWrapper->AddChild<ZoomHand>("ZoomHand");
    }
    _tapHandOnce = _uiElementsWrapper->AddChild<TapHand>("HintHand");

    Node& panel =
        Card(*_uiElementsWrapper, "MessagePanel", DialogRadius, Tone::Accent).Place(Anchor::Center, {900, 230});
    // Transparent from the start, so activating the wrapper does not flash an empty panel.
    _messagePanel = panel.Add<CanvasGroup>().SetAlpha(0);
    _messagePanelText = Text(panel, "Message", {}, Type::Title.Sized(64).Wrapped().Tinted(Tone::White));
    _messagePanelText->GetNode().Fill(Insets::Symmetric(50, 22));
}

void GameTutorialView::ActiveBackButtonText(bool active)
{
    constexpr float TextWidth = 240;
    _parts.backButtonText->SetActive(active);
    _parts.backButtonIcon->SetActive(!active);
    // The button is found through the icon's parents and is resized with its content: 240 wide for
    // the text, TapSize for the icon.
    _parts.backButtonIcon->GetInParents<Button>()->GetNode().SetWidth(active ? TextWidth : TapSize);
}

} // namespace pelmora
