/*
 * Scripts the four pages as tween sequences that imitate a player's taps, zoom and hint.
 * `PlayStep` prepares a page and lets its script append to the shared `_sequence`. On the first
 * three pages the last callback calls `PlayStep` again, which makes the loop, so each script has
 * to leave its page ready for another round. The win page plays once and ends with the button
 * bouncing.
 */
#include "app/GameConstants.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Animate.h"
#include "ui/widgets/BouncingAnimation.h"
#include "windows/tutorial/TutorialPage.h"
#include "windows/tutorial/TutorialWindow.h"
#include "windows/tutorial/TutorialZoneCircle.h"

#include <cmath>
#include <numbers>

namespace pelmora
{

namespace
{

constexpr float PauseBetweenLoops = 0.5f;
/// A hand has one show or hide at a time, so its hide is begun by a callback and then waited out.
constexpr float HandFadeSeconds = 0.3f;

/// Turns a hand that points up so that it points from the picture's centre to `target`.
float AngleTowards(Vec2 target)
{
    // The angle from straight up is between 0 and 180, and a turn to the right is negative. The
    // balloon at (165, 125) gives about -53, and the duck at (205, -150), below the centre, about
    // -126.
    const float fromUp = std::atan2(std::abs(target.x), target.y) * 180 / std::numbers::pi_v<float>;
    return target.x >= 0 ? -fromUp : fromUp;
}

// Moves the hand to the target and flashes the ring there. The callback is inserted 0.4 seconds
// after the start of this sequence, not appended, so it does not wait for the move to end.
Sequence TapAnimation(TutorialPage& page, Vec2 target, int zone)
{
    return Sequence(&page)
        .Append(page.MoveTapHand(target))
        .InsertCallback(0.4f,
                        [&page, zone] {
                            // Showing a ring makes it the last sibling, so the hand has to be
                            // raised after it or the ring would cover it.
                            page.Show(zone, GameConstants::ZoneHintColor);
                            page.SetTapHandAsLastSibling();
                        })
        .AppendInterval(0.5f)
        .AppendCallback([&page, zone] { page.Hide(zone); });
}

} // namespace

void TutorialWindow::PlayStep(int step)
{
    // Without its callbacks, the last of which would begin its page again.
    _sequence.CompleteSilently();
    _currentStep = step;
    // This runs on every round of a looping page, so `Dispose` must bear being called repeatedly
    // on the page before.
    if (step > 0)
        _pages[step - 1]->Dispose();

    Page& page = *_pages[step];
    page.GetNode().SetActive(true);
    page.Show(step == 0);
    // Set again on each round, because the hint page lowers the number it shows.
    page.SetHintsCount(_hintsCount);

    constexpr void (TutorialWindow::*Scripts[])(Page&) = {&TutorialWindow::PlayTapPage, &TutorialWindow::PlayZoomPage,
                                                          &TutorialWindow::PlayHintPage, &TutorialWindow::PlayWinPage};
    _sequence = Sequence(this);
    // Named first: g++ 12 miscompiles the indexing inside the call under UBSan.
    const auto play = Scripts[step];
    (this->*play)(page);
    if (step < LastStep)
        _sequence.AppendInterval(PauseBetweenLoops).AppendCallback([this, step] { PlayStep(step); });
}

void TutorialWindow::PlayTapPage(Page& page)
{
    constexpr int Zone = 3;
    const Node& circle = page.GetZone(Zone).GetNode();
    const Vec2 target = circle.LocalPosition();
    // The lit spot is a fifth larger than the ring: 134 across becomes 160.8.
    page.PrepareHint(target, circle.Size() * 1.2f);

    // The hand appears halfway between the centre and the target, at (82.5, 62.5), already turned
    // the way it will move.
    _sequence.Append(page.ShowTapHand(target * 0.5f, AngleTowards(target)))
        .Append(TapAnimation(page, target, Zone))
        .AppendCallback([&page] {
            // The reset comes first, since it would otherwise undo the completed ring. The star's
            // sequence is not appended, so it fills while the script goes on.
            page.Reset(Zone, true);
            page.Complete(Zone);
            page.SetProgress(1);
        })
        .Append(page.PlayCompleteAnimation(Zone))
        .AppendInterval(1.2f)
        .AppendCallback([&page] { page.Reset(Zone, true); });
}

void TutorialWindow::PlayZoomPage(Page& page)
{
    constexpr int Zone = 1;
    const Vec2 target = page.GetZone(Zone).GetNode().LocalPosition();

    // The target stays valid after the zoom because the hand and the ring are both children of the
    // scaled wrapper. At a factor of 2 the zone at (72, -62) appears at (144, -124), still inside
    // the frame.
    _sequence.AppendCallback([&page, target] { page.ShowZoomHand(target); })
        .AppendInterval(1.5f)
        .AppendCallback([&page] { page.HideZoomHand(); })
        .AppendInterval(HandFadeSeconds)
        .Append(page.Zoom(2))
        .Append(TapAnimation(page, target, Zone))
        .AppendCallback([&page] { page.Reset(Zone, false); });
}

void TutorialWindow::PlayHintPage(Page& page)
{
    constexpr int Zone = 4;
    constexpr Vec2 HandStart{160, -360};
    constexpr Vec2 HintButton{260, -560};
    constexpr float HandAngle = -150;
    constexpr float HighlightSeconds = 0.2f;

    // Run as a callback, once the hand has pressed the button. `_hintsCount` itself is left alone,
    // so each round starts from the same number: 3 shows 2, and 0 stays 0.
    const auto useHint = [this, &page] {
        const Node& circle = page.GetZone(Zone).GetNode();
        page.SetHintsCount(std::max(_hintsCount - 1, 0));
        page.PrepareHint(circle.LocalPosition(), circle.Size() * 2);
        page.Show(Zone, GameConstants::ZoneHintColor);
        page.StartHintAnimation(Zone);
    };
    _sequence.Append(page.ShowMainTapHand(HandStart, HandAngle))
        .Append(page.MoveMainTapHand(HintButton))
        .Append(Animate::Fade(page.HintButtonSelector(), 1, HighlightSeconds))
        .AppendCallback([&page] { page.HideMainTapHand(); })
        .AppendInterval(HandFadeSeconds)
        .Append(Animate::Fade(page.HintButtonSelector(), 0, HighlightSeconds))
        .AppendCallback(useHint)
        .AppendInterval(1.5f)
        .AppendCallback([&page] { page.Reset(Zone, false); });
}

void TutorialWindow::PlayWinPage(Page& page)
{
    // Nothing is reset at the end, as this page does not loop.
    _sequence.AppendInterval(0.5f)
        .Append(page.WinAnimation())
        .Append(page.ShowMessagePanel("tutorial_window_message_panel"))
        .AppendCallback([this] { _buttonBouncingAnimation->StartAnimation(2, 1.05f, 0.25f, 2, true, 0); });
}

} // namespace pelmora
