/*
 * Builds the note hidden, then fades it in and out through one tween, while `_isOpen` keeps it
 * from being opened twice and tells `Update` when to watch for the closing press.
 */
#include "progress/dormant/CoinsPanelTooltip.h"

#include "engine/canvas/input/Input.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

namespace
{

constexpr Vec2 NoteSize{560, 180};
constexpr float ScaleFactor = 1.1f;

} // namespace

void CoinsPanelTooltip::OnCreated()
{
    kit::Floating(GetNode()).Place(Anchor::BottomRight, NoteSize, {0, -NoteSize.y - 20});
    _note = kit::Card(GetNode(), "Note");
    _note->Add<CanvasGroup>().SetAlpha(0);
    kit::Text(*_note, "Text", "coins_tooltip", kit::Type::Body.Sized(38).Tinted(kit::Tone::Text))
        .GetNode()
        .Fill(Insets::Symmetric(kit::Margin, 14));
    GetNode().SetActive(false);
}

void CoinsPanelTooltip::Show()
{
    if (std::exchange(_isOpen, true))
        return;
    GetNode().SetScale(1).SetActive(true);
    _animation = Sequence(this)
                     .Append(Animate::Scale(*_note, ScaleFactor, 0.3f))
                     .Join(Animate::Fade(*_note, 1, 0.3f))
                     .Append(Animate::Scale(*_note, 1, 0.2f));
}

void CoinsPanelTooltip::Hide()
{
    // Stops an opening that is still running, which would otherwise work against the fade-out on
    // the same note.
    _animation.Kill();
    _animation = Animate::Fade(*_note, 0, 0.5f).OnComplete(this, [this] {
        GetNode().SetActive(false);
        // Cleared only once the fade is over, so `Show` does nothing during those 0.5 seconds.
        _isOpen = false;
    });
}

void CoinsPanelTooltip::Update()
{
    if (_isOpen && Input::Current().WasPressedThisFrame())
        Hide();
}

} // namespace pelmora
