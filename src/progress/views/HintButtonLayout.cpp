/*
 * Builds the round button and its two badges, and fills the references that ItemShopView::OnStart
 * and UpdateView rely on.
 */
#include "progress/views/HintButton.h"

#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

void HintButton::OnCreated()
{
    IconButton& button =
        GetNode().Add<IconButton>("lightbulb", RoundLook{.size = Size, .surface = Tone::Accent, .glyph = Tone::White});
    _buyButton = button;

    _countText = CountBadge(button.Face(), "Counter");
    // The label's parent is kept, so that switching it hides the badge along with its text.
    _counterWrapper = _countText->GetNode().Parent();

    _adCounterWrapper = CountBadge(button.Face(), "Video", Tone::Success).GetNode().Parent();
    Icon(*_adCounterWrapper, "play_arrow", 50, Tone::White);
    _adCounterWrapper->SetActive(false);
}

} // namespace pelmora
