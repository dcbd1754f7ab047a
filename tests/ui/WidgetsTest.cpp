/*
 * Checks small widgets over time: the progress bar, the bounce, the delayed spinner, the long
 * press and the stored switcher. Each test builds its widget beneath Root(), acts on it, and waits
 * long enough for a late or cancelled effect to show itself if it were still to come.
 */
#include "foundation/prefs/PrefsValue.h"
#include "support/EngineTest.h"
#include "ui/dormant/widgets/LongTapButton.h"
#include "ui/dormant/widgets/SettingsWindowSwitcherElement.h"
#include "ui/widgets/BouncingAnimation.h"
#include "ui/widgets/LoaderAnimation.h"
#include "ui/widgets/ProgressBar.h"

namespace pelmora
{
namespace
{

using WidgetsTest = test::EngineTest;

TEST_F(WidgetsTest, TheStarBarNeverFillsBeyondItsPoints)
{
    auto& bar = Root().AddChild<ProgressBar>("Stars", 3, 90);
    const auto points = bar.GetNode().GetAllInChildren<ProgressPoint>();
    const auto lit = [&] { return std::ranges::count_if(points, &ProgressPoint::IsOn); };

    bar.FillProgressPoint(7);
    EXPECT_EQ(lit(), 3);
    bar.ResetView();
    bar.FillAnimation({100, 100});
    bar.FillAnimation({100, 100});
    // Reset with two fills still in flight: after the wait neither may light a point.
    bar.ResetView();
    Wait(2);
    EXPECT_EQ(lit(), 0);

    for (int i = 0; i < 5; ++i)
        bar.FillAnimation({100, 100});
    Wait(2);
    EXPECT_EQ(lit(), 3);
    // The last image has to be back at its own place, not left where the fill began.
    EXPECT_EQ(points.back()->Image().GetNode().Position(), Vec2{});
}

TEST_F(WidgetsTest, ABounceRepeatsUntilItIsStopped)
{
    auto& bounce = Root().AddChild<BouncingAnimation>("Bounce");
    int waves = 0;
    bounce.StartAnimation(2, 1.5f, 0.25f, 0, true, 0.5f, [&] { ++waves; });
    Wait(1.75);
    EXPECT_EQ(waves, 2);
    EXPECT_GT(bounce.GetNode().Scale().x, 1.2);

    bounce.StopAnimation();

    // Passes by running into the time limit: the scale has to stay at exactly 1 for 3 s.
    EXPECT_FALSE(WaitUntil([&] { return bounce.GetNode().Scale().x != 1; }, 3));
}

TEST_F(WidgetsTest, ASpinnerWithADelayShowsOnlyOnceTheWaitHasLasted)
{
    auto& loader = Root().AddChild<LoaderAnimation>("Loader");
    const Node& spinner = *loader.GetNode().Find("Spinner");
    loader.Play(0.4f);
    Wait(0.3);
    EXPECT_TRUE(loader.IsPlaying());
    EXPECT_FALSE(spinner.IsActive());
    // Stopped at 0.3 s of a 0.4 s delay; by 0.8 s the spinner would have shown if the delay had
    // run on.
    loader.Stop();
    Wait(0.5);
    EXPECT_FALSE(spinner.IsActive()) << "a stopped spinner came all the same";

    loader.Play(0.4f);
    Wait(0.5);
    EXPECT_TRUE(spinner.IsActive());
    loader.Stop();
    EXPECT_FALSE(spinner.IsActive() || loader.IsPlaying());
}

TEST_F(WidgetsTest, APressIsATapOrALongPressNeverBoth)
{
    auto& button = Root().AddChild<LongTapButton>("Button");
    std::string raised;
    button.onClick.Subscribe(nullptr, [&] { raised += "tap "; });
    button.onLongClick.Subscribe(nullptr, [&] { raised += "long "; });

    for (const double seconds : {0.1, 1.0})
    {
        Press({100, 100});
        Wait(seconds);
        Release();
        // Leaves time for a late second event, which would add a word to the text.
        Wait(1);
    }

    EXPECT_EQ(raised, "tap long ");
}

TEST_F(WidgetsTest, ASwitcherFollowsItsStoredValueAndDropsRequestsWhileItSlides)
{
    Node& row = Root().AddChild("Row");
    Node& knob = row.AddChild("Knob");
    const Switcher::Settings settings{knob, row.AddChild("On").SetX(50), row.AddChild("Off").SetX(-50)};
    auto& switcher = row.Add<Switcher>(settings);
    const auto stored = std::make_shared<PrefsBool>("switch");
    row.Add<SettingsWindowSwitcherElement>(row.Add<Button>(), switcher).Init(stored);

    Tap(row);
    // Comes while the knob slides towards On, so it is dropped: the value stays true and the knob
    // ends at 50, not -50.
    switcher.SetState(false, true);
    Wait(0.5);

    EXPECT_TRUE(stored->Value());
    EXPECT_EQ(knob.Position().x, 50);
}

} // namespace
} // namespace pelmora
