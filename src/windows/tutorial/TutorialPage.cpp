/*
 * Drives one tutorial page: its fade, and the hands, hints, zones, progress and win effects on it.
 * The page holds a list of pictures with matching zones, and actions on a zone or a picture's hand
 * are repeated on each of them so that they stay alike. Methods that return a Sequence leave it to
 * the caller to chain them into a scene, and OnBoth merges the animations of the pictures into
 * one. Reset and Dispose bring back the starting state.
 */
#include "windows/tutorial/TutorialPage.h"

#include "app/GameConstants.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Animate.h"
#include "play/tutorial/TapHand.h"
#include "play/tutorial/ZoomHand.h"
#include "ui/kit/Words.h"
#include "ui/theme/switchers/AThemeSwitcher.h"
#include "windows/effects/WinProgressBar.h"
#include "windows/tutorial/TutorialPicture.h"
#include "windows/tutorial/TutorialZoneCircle.h"

namespace pelmora
{

namespace
{

constexpr float FadeSeconds = 0.3f;
constexpr float ZoomSeconds = 0.3f;
// Also the delay between zones in WinAnimation, so each zone starts together with its star.
constexpr float SecondsPerStar = 0.3f;
constexpr float MessageSeconds = 0.5f;

} // namespace

TutorialPage::TutorialPage(std::string titleKey, std::string textKey, ASwitcher& toggle)
    : _titleKey(std::move(titleKey)), _textKey(std::move(textKey)), _toggle(toggle)
{}

void TutorialPage::Show(bool fast)
{
    FadeTo(1, fast);
    _toggle->SetState(true);
}

void TutorialPage::Hide(bool fast)
{
    FadeTo(0, fast);
    _toggle->SetState(false);
}

void TutorialPage::FadeTo(float alpha, bool fast)
{
    // A fade still running would go on changing the alpha, so it ends before the alpha is set or a
    // new fade begins.
    _fade.Kill();
    if (fast)
        _mainCanvasGroup->SetAlpha(alpha);
    else
        _fade = Animate::Fade(*_mainCanvasGroup, alpha, FadeSeconds);
}

// Clears one zone, and with it everything the zones share: hands, shadow, zoom, hint button and
// message. The progress bar is reset only on request, so progress can be kept from step to step.
void TutorialPage::Reset(int id, bool resetProgressBar)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
    {
        picture->tapHand->HideFast();
        picture->zoomHand->HideFast();
    }
    HideHintShadow();
    Hide(id);
    StopHintAnimation(id);
    if (resetProgressBar)
        _progressBar->ResetView();
    _zoomOut.Kill();
    // The way back to normal size is animated and kept in _zoomOut, so that Dispose can finish it
    // at once.
    _zoomOut = Zoom(1);
    _mainTapHand->HideFast();
    _hintButtonSelector->SetAlpha(0);
    // ShowMessagePanel activates the node again and fades it back to 1.
    _messagePanel->SetAlpha(0).GetNode().SetActive(false);
}

void TutorialPage::Dispose()
{
    Hide(true);
    GetNode().SetActive(false);
    for (int id = 0; id < TutorialPicture::ZoneCount; ++id)
        Reset(id, true);
    // Each Reset above killed the zoom of the one before, so a single zoom is left. Completing it
    // puts the pictures at scale 1 without waiting, as the page is already switched off.
    _zoomOut.Complete();
}

TutorialZoneCircle& TutorialPage::GetZone(int id) const
{
    // The first picture answers for all of them, so the list mustn't be empty, and the id must be
    // from 0 to ZoneCount - 1.
    return *_pictures.front()->zones[id];
}

void TutorialPage::Show(int id, Color color)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->zones[id]->Show(color);
}

// Hides a zone, while the overload that takes a bool fades the whole page. The type of the
// argument decides, so an id must be passed as an int.
void TutorialPage::Hide(int id)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->zones[id]->Hide();
}

void TutorialPage::Complete(int id)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->zones[id]->Complete(GameConstants::ZoneRegularColor);
}

Sequence TutorialPage::CompleteTween(int id)
{
    // The zone is completed when the sequence reaches this point, not when the sequence is built.
    return Sequence(this).AppendCallback([this, id] { Complete(id); });
}

void TutorialPage::StartHintAnimation(int id)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->zones[id]->StartHintAnimation();
}

void TutorialPage::StopHintAnimation(int id)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->zones[id]->StopHintAnimation();
}

Sequence TutorialPage::PlayCompleteAnimation(int id)
{
    return OnBoth([id](TutorialPicture& picture) { return picture.zones[id]->PlayCompleteAnimation(); });
}

Sequence TutorialPage::PlayWinAnimation(int id)
{
    return OnBoth([id](TutorialPicture& picture) { return picture.zones[id]->PlayWinAnimation(); });
}

void TutorialPage::PrepareHint(Vec2 position, Vec2 size)
{
    for (const Ref<TutorialPicture>& picture : _pictures)
    {
        // The opening in the shadow is placed before the shadow is switched on, so it doesn't
        // appear around the previous spot.
        picture->hintShadowUnmask->Place(Anchor::Center, size, position);
        picture->hintShadow->SetAsLastSibling().SetActive(true);
    }
}

void TutorialPage::HideHintShadow()
{
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->hintShadow->SetActive(false);
}

Sequence TutorialPage::Zoom(float factor)
{
    // Scales only the wrapper of the zones. A factor of 1 is the normal size, which Reset returns
    // to.
    return OnBoth(
        [factor](TutorialPicture& picture) { return Animate::Scale(*picture.zonesWrapper, factor, ZoomSeconds); });
}

Sequence TutorialPage::ShowTapHand(Vec2 position, float angle)
{
    // Capturing by reference works because OnBoth calls the lambda before it returns. Callbacks
    // that run later in a sequence have to capture by value.
    return OnBoth([&](TutorialPicture& picture) { return picture.tapHand->ShowLocal(position, angle); });
}

Sequence TutorialPage::MoveTapHand(Vec2 target)
{
    return OnBoth([&](TutorialPicture& picture) { return picture.tapHand->AnimationLocal(target); });
}

Sequence TutorialPage::HideTapHand()
{
    return OnBoth([](TutorialPicture& picture) { return picture.tapHand->Hide(); });
}

void TutorialPage::SetTapHandAsLastSibling()
{
    // PrepareHint moves the shadow last among its siblings, so a hand with the same parent needs
    // this call afterwards to be drawn above it.
    for (const Ref<TutorialPicture>& picture : _pictures)
        picture->tapHand->SetTapHandAsLastSibling();
}

Sequence TutorialPage::ShowZoomHand(Vec2 position)
{
    return OnBoth([&](TutorialPicture& picture) { return picture.zoomHand->Show(position); });
}

Sequence TutorialPage::HideZoomHand()
{
    return OnBoth([](TutorialPicture& picture) { return picture.zoomHand->Hide(); });
}

Sequence TutorialPage::ShowMainTapHand(Vec2 position, float angle)
{
    // This hand belongs to the page and not to a picture, so there is one animation and no need
    // for OnBoth.
    return _mainTapHand->ShowLocal(position, angle);
}

Sequence TutorialPage::MoveMainTapHand(Vec2 target)
{
    return _mainTapHand->AnimationLocal(target);
}

Sequence TutorialPage::HideMainTapHand()
{
    return _mainTapHand->Hide();
}

void TutorialPage::SetHintsCount(int count)
{
    // Raw, because the number is shown as it is and isn't a key to translate.
    kit::SetWords(*_hintButtonCounter, kit::Raw(std::to_string(count)));
}

Sequence TutorialPage::SetProgress(int count)
{
    const Sequence stars(this);
    // With a count of 3 the stars start at 0, 0.3 and 0.6 seconds. The interval added after the
    // loop gives the last one time to fill before the sequence ends, and a count of 0 leaves just
    // that interval.
    for (int star = 0; star < count; ++star)
        stars.InsertCallback(static_cast<float>(star) * SecondsPerStar, [this] { _progressBar->FillAnimation({}); });
    return stars.AppendInterval(SecondsPerStar);
}

Sequence TutorialPage::WinAnimation()
{
    const Sequence win = Sequence(this).Append(SetProgress(TutorialPicture::ZoneCount));
    for (int id = 0; id < TutorialPicture::ZoneCount; ++id)
    {
        const float start = static_cast<float>(id) * SecondsPerStar;
        // Inserted at absolute times, so the zones run beside the stars and not after them: zone 2
        // plays and takes its colour at 0.6 seconds, as the third star starts.
        win.Insert(start, PlayWinAnimation(id)).Insert(start, CompleteTween(id));
    }
    return win;
}

Sequence TutorialPage::ShowMessagePanel(const std::string& messageKey)
{
    Node& panel = _messagePanel->GetNode();
    return Sequence(this)
        .AppendCallback([this, &panel, messageKey] {
            // Runs when the sequence gets here, so a scene built ahead doesn't touch a panel still
            // in view. The scale starts at 0 for the growth that follows, and the key is captured
            // by value because the caller's string may be gone by then.
            panel.SetActive(true).SetLocalPosition({}).SetScale(0);
            kit::SetWords(*_messagePanelText, messageKey);
        })
        .Append(Animate::Scale(panel, 1, MessageSeconds).SetEase(Ease::OutBack))
        .Join(Animate::Fade(*_messagePanel, 1, MessageSeconds));
}

Sequence TutorialPage::OnBoth(const std::function<Tween(TutorialPicture&)>& animate)
{
    const Sequence both(this);
    // Inserted at 0 instead of appended, so the pictures animate at the same time. The result
    // lasts as long as the longest of them.
    for (const Ref<TutorialPicture>& picture : _pictures)
        both.Insert(0, animate(*picture));
    return both;
}

} // namespace pelmora
