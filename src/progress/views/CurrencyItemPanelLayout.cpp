#include "progress/views/CurrencyItemPanel.h"

#include "progress/views/CounterPill.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

void CurrencyItemPanel::Build()
{
    _pill = GetNode().Add<CounterPill>(_art, CounterPill::Taps::Taken);
    _button = _pill->Button();
    _button->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });

    // A mark on the symbol rather than a button of its own: the whole counter takes the tap.
    _plus = Shape(_pill->Symbol(), "Plus", Sprite::Pill(), Tone::Success).GetNode();
    _plus->Place(Anchor::BottomRight, {30, 30}, {5, -4});
    Icon(*_plus, "add", 26, Tone::White);

    _restoreTimerWrapper = Shape(_pill->Body(), "RestoreTimer", Sprite::Pill(), Tone::Accent).GetNode();
    _restoreTimerWrapper->Place(Anchor::Bottom, {140, 48}, {0, -38}).SetActive(false);
    _restoreTimerText = kit::Text(*_restoreTimerWrapper, "Time", {}, Type::Strong.Sized(32).Tinted(Tone::White));
    _restoreTimerText->GetNode().Fill(Insets::Symmetric(10, 0));
}

} // namespace pelmora
