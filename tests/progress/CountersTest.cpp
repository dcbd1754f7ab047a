/*
 * Drives the currency counters, the flying coin, the tooltip and the hint button through a
 * launched game or a bare scene, and checks what a player would see. Shown gathers the visible
 * label text, so most counter checks compare one string. The panels follow the currencies through
 * events and the app's timer, which is why many checks come after a Wait. Hints adds a button
 * whose zoom and permission the test controls.
 */
#include "progress/ProgressTest.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Clock.h"
#include "engine/tween/Animate.h"
#include "progress/dormant/CoinsPanelTooltip.h"
#include "progress/views/CoinItemView.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "progress/views/HintButton.h"

namespace pelmora::test
{
namespace
{

/// What can be read on it, label by label.
std::string Shown(const Component& view)
{
    std::string texts;
    for (const Label* label : view.GetNode().GetAllInChildren<Label>())
    {
        // Hidden labels are left out, so a panel that hides its timer reads "15" and one that
        // shows it reads "5 02:24".
        if (label->GetNode().IsActive())
            texts += (texts.empty() ? "" : " ") + label->Text();
    }
    return texts;
}

using Counters = ProgressTest;

TEST_F(Counters, EnergyShowsItsCountItsWaitOrItsUnlimitedTime)
{
    Launch();
    EnergyPanel& panel = Root().AddChild<EnergyPanel>("Energy");
    panel.OnActivate();
    Step();
    EXPECT_EQ(Shown(panel), "");

    // Energy was off at launch and the panel was blank. Raising SaveDefaultConfig makes the new
    // value count without a relaunch.
    remote["energy_enabled"] = "1";
    RemoteConfigManager::SaveDefaultConfig.Raise();
    Energy().TryUse(85);
    EXPECT_EQ(Shown(panel), "15");
    Energy().TryUse(10);
    EXPECT_EQ(Shown(panel), "5 02:24");
    // One unit takes 144 seconds, the 02:24 above. Less 77.5 skipped and 1.1 waited, 65.4 are
    // left, shown as 01:05.
    Clock::Skip(TimeSpan::FromSeconds(77.5));
    Wait(1.1);
    EXPECT_EQ(Shown(panel), "5 01:05");

    // The argument is in minutes. 25 hours stay 25 in the text and do not roll over into a day.
    Energy().ActivateUnlimited(25 * 60);
    EXPECT_EQ(Shown(panel), "25:00:00");
    panel.OnDeactivate();
    Wait(2);
    EXPECT_EQ(Shown(panel), "25:00:00");

    // Nothing is checked after this: the timer and Add must simply run without reaching the
    // destroyed panel, which was still active when it went.
    panel.OnActivate();
    panel.GetNode().Destroy();
    Wait(2);
    Energy().Add(1);
}

TEST_F(Counters, ATapOnARefillingCounterIsToldWhileTheCurrencyIsNotUnlimited)
{
    Launch();
    remote["lifes_enabled"] = "1";
    RemoteConfigManager::SaveDefaultConfig.Raise();
    LivesPanel& panel = Root().AddChild<LivesPanel>("Lives");
    int taps = 0;
    panel.OnClickEvent.Subscribe(&panel, [&taps] { ++taps; });
    Step();
    Tap(panel.GetNode());
    EXPECT_EQ(taps, 1);

    Lives().ActivateUnlimited(10);
    Tap(panel.GetNode());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Shown(panel), "10:00");
    for (const CanvasGroup* group : panel.GetNode().GetAllInChildren<CanvasGroup>())
        EXPECT_EQ(group->Alpha(), 1) << "it does not fade while it cannot be tapped";
}

TEST_F(Counters, PausedCoinsCountUpByThemselves)
{
    Launch();
    auto& panel = Root().AddChild<CoinsPanelAnimation>("Coins");
    Step();
    Shop().UseCurrencyCount(CurrencyType::Coin, 91);
    EXPECT_EQ(Shown(panel), "9");
    const float narrow = panel.GetNode().Width();

    // While paused, the panel ignores the 200 added to the shop and the negative AddCoin, and
    // counts just the 100: 9 + 100 = 109.
    panel.PauseAutoUpdate = true;
    Shop().AddCurrencyCount(CurrencyType::Coin, 200);
    panel.AddCoin(-5);
    panel.AddCoin(100);
    EXPECT_EQ(Shown(panel), "109");
    EXPECT_GT(panel.GetNode().Width(), narrow);

    const Vec2 rest = panel.Symbol().WorldPosition();
    // The second shake starts 0.15 seconds into the first, with the symbol out of place. It must
    // still end at the original rest position, not at the point where it was interrupted.
    for (int shakes = 0; shakes < 2; ++shakes)
    {
        panel.NotEnoughAnimation();
        Wait(0.15);
        EXPECT_NE(panel.Symbol().WorldPosition(), rest);
    }
    Wait(0.4);
    EXPECT_EQ(panel.Symbol().WorldPosition(), rest);
}

TEST_F(Counters, ACoinIsSeenOnlyInFlight)
{
    CoinItemView::Pool pool(Root());
    CoinItemView& coin = pool.Spawn();
    EXPECT_FALSE(coin.GetNode().IsActive());

    coin.Move({100, 100}, {900, 2000}, 0.5f);
    Wait(0.1);
    EXPECT_TRUE(coin.GetNode().IsActive());
    // 0.1 seconds into a flight of 0.5 the coin is still fading in. At 0.6 it has hidden itself,
    // standing at its target.
    EXPECT_LT(coin.GetNode().Get<CanvasGroup>()->Alpha(), 0.5f);
    Wait(0.5);
    EXPECT_FALSE(coin.GetNode().IsActive());
    EXPECT_LT((coin.GetNode().WorldPosition() - Vec2{900, 2000}).Length(), 0.1f);
}

TEST_F(Counters, TheTooltipGoesAtAnyPress)
{
    auto& tooltip = Root().AddChild<CoinsPanelTooltip>("Tooltip");
    tooltip.Show();
    Wait(1);
    EXPECT_TRUE(tooltip.GetNode().IsActive());
    Tap(Vec2{10, 10});
    Wait(0.6);
    EXPECT_FALSE(tooltip.IsOpen() || tooltip.GetNode().IsActive());
}

/// The button on a level that does as the test says.
class ScriptedHintButton : public HintButton
{
public:
    bool canHint = true;
    int hintsShown = 0;
    // The latest zoom, kept so that a test can kill it before its 0.3 seconds are over.
    Tween zoom;

protected:
    bool CanHint() const override { return canHint; }
    Tween ZoomOut() override
    {
        return zoom = Animate::After(this, 0.3f, [] {});
    }
    void ShowHint() override { ++hintsShown; }
};

class Hints : public ProgressTest
{
public:
    Hints()
    {
        Launch();
        button = Root().AddChild<ScriptedHintButton>("Hint");
        Step(2);
    }

    int InStock() const { return Shop().GetCurrencyCount(CurrencyType::Hint); }

    Ref<ScriptedHintButton> button;
};

TEST_F(Hints, OneIsPaidAtTheTapAndShownHoweverTheZoomEnds)
{
    Tap("Hint");
    // Falls within the zoom of the first tap and is not charged: the stock goes from 2 to 1, not
    // to 0.
    Tap("Hint");
    EXPECT_EQ(Shown(*button), "1");
    EXPECT_EQ(button->hintsShown, 0);
    Wait(0.4);
    EXPECT_EQ(button->hintsShown, 1);

    Tap("Hint");
    // Killing the tween must still lead to ShowHint, as the hint was paid for at the tap.
    button->zoom.Kill();
    Step();
    EXPECT_EQ(button->hintsShown, 2);
    EXPECT_EQ(InStock(), 0);
    EXPECT_TRUE(Find("Video").IsActive());
}

TEST_F(Hints, OneThatCannotBeShownGoesBackIntoStock)
{
    Tap("Hint");
    // Permission is lost after payment, so the hint is returned when the zoom ends. The tap that
    // follows is refused and costs nothing, which leaves 2.
    button->canHint = false;
    Wait(0.4);
    Tap("Hint");
    EXPECT_EQ(InStock(), 2);

    button->canHint = true;
    Tap("Hint");
    EXPECT_EQ(InStock(), 1);
    // Switching the button off in mid-zoom also returns the hint, and it is not shown later.
    button->GetNode().SetActive(false).SetActive(true);
    Wait(0.4);
    EXPECT_EQ(InStock(), 2);
    EXPECT_EQ(button->hintsShown, 0);
}

TEST_F(Hints, TheButtonBouncesWhileIdleAndStopsAtItsOwnSize)
{
    const Node& node = button->GetNode();
    button->StartAnimation();
    Wait(6.9);
    EXPECT_EQ(node.Scale().x, 1);
    Wait(0.35 + 8.1);
    EXPECT_NEAR(node.Scale().x, 1.1, 0.01);
    button->StopAnimation();
    // Read with no frame in between: StopAnimation restores the scale at once instead of easing
    // back.
    EXPECT_EQ(node.Scale().x, 1);
    EXPECT_FALSE(WaitUntil([&] { return node.Scale().x != 1; }, 9));
}

} // namespace
} // namespace pelmora::test
