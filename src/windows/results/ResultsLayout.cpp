/*
 * Lays out three result windows: the daily win, the coin reward and the lost game. Their Build
 * methods create the nodes and keep references to those that the windows' logic later fills,
 * animates or hides, so many texts start out empty. The order in which siblings are added or moved
 * settles what lies in front. ShowOffer is the exception, as it rewords an already built window
 * for each showing.
 */
#include "content/remote/RemoteConfigManager.h"
#include "progress/views/CoinsPanel.h"
#include "ui/effects/GradientEffects.h"
#include "ui/kit/Kit.h"
#include "ui/screen/BannerArea.h"
#include "windows/effects/Rotator.h"
#include "windows/effects/WinProgressBar.h"
#include "windows/results/DailyWinWindow.h"
#include "windows/results/LooseWindow.h"
#include "windows/results/RewardWindow.h"
#include "windows/results/WinView.h"

namespace pelmora
{

using namespace kit;

void DailyWinWindow::Build()
{
    // The base part is built first, as everything below hangs on the stage reached through _view.
    WinWindow::Build();
    Node& stage = *_view->stage;
    // One card for each picture before the last, four for a MAX_STATE of 5. Each new card goes
    // behind the ones before it, so index 0 lies nearest the front and Initialize, which activates
    // from 0 up, grows the pile backwards.
    for (const float degrees : {2.5f, -2.5f, 5.0f, -5.0f})
        _backgrounds.push_back(
            Card(stage, "Earlier", 56).Fill(Insets::All(10)).SetRotation(degrees).SetAsFirstSibling());
    // Moved to the front of the sibling list after the cards, so the rays lie behind the whole
    // pile.
    _shine = Rays(stage, 4200, Tone::Faded(Tone::Gold, 0.2f)).SetAsFirstSibling().Add<Rotator>();

    const Tag counter =
        Chip(stage, "Counter", {},
             {.symbol = Sprite::Icon("today"), .surface = Tone::Accent, .text = Tone::White, .height = 104});
    counter.node.SetAnchor(Anchor::Top);
    _progressText = counter.label;
}

void RewardWindow::Build()
{
    // The rays, the prize and the confetti share this height, so they keep one centre when it
    // changes.
    constexpr float PrizeY = 260;
    Backdrop(Content(), Tone::White).GetNode().Add<VerticalGradientEffect>(Tone::Accent.light, Tone::Orchid.light);
    Node& safe = SafeContent(Content()).AddChild<BannerAreaResizer>("AboveBanner").GetNode();
    Node& column = FittedStage(safe, "Column", ResultStageSize);
    _shine = Rays(column, 4200, Tone::Faded(Tone::White, 0.1f)).SetY(PrizeY).Add<Rotator>();

    _prize = column.AddChild("Prize").Place(Anchor::Center, {560, 560}, {0, PrizeY});
    Shape(*_prize, "Glow", Sprite::Shadow(280, 90), Tone::Faded(Tone::White, 0.35f));
    // The left coin stands at x = -210 and is turned by 14, the right one at 210 and turned by
    // -14. The large coin is added after them and so covers their inner edges.
    for (const float side : {-1.0f, 1.0f})
        Picture(*_prize, "Coin", Sprite::Art("coin"), {270, 270})
            .GetNode()
            .SetPosition({side * 210, -70})
            .SetRotation(-side * 14);
    Picture(*_prize, "Coin", Sprite::Art("coin"), {420, 420});
    _amountText = Text(column, "Amount", {}, Type::Display.Sized(190).Tinted(Tone::White));
    _amountText->GetNode().Place(Anchor::Center, {ColumnWidth, 260}, {0, -190});
    _fireworks = Confetti(column, "Fireworks");
    // The confetti is created last, so it is moved back to index 1, between the rays and the
    // prize; otherwise it would fall in front of the coins.
    _fireworks->GetNode().SetY(PrizeY).SetSiblingIndex(1);

    PillButton& twice = Pill(column, "Double", {}, {.style = ButtonStyle::Gold, .icon = "smart_display"});
    _doubleGroup = twice.OnTap(this, &RewardWindow::OnClickClaimX2).GetNode().SetY(-620);
    _doubleText = twice.Caption();
    CountBadge(twice.Face(), "Factor", Tone::Heart).SetText("×2").GetNode().Parent()->SetScale(1.4f);
    // Makes the two claim buttons, which differ in height alone. Show brings in one of them: the
    // upper one when it stands alone, the lower one when the button for doubling is above it.
    const auto addClaim = [&](float y) -> Node& {
        return Pill(column, "Continue", "reward_window_btn", {.style = ButtonStyle::Light})
            .OnTap(this, &RewardWindow::OnClickContinue)
            .GetNode()
            .SetY(y);
    };
    _continueGroup = addClaim(-700);
    _greyContinueGroup = addClaim(-806);

    // The counter is a third way to claim, with the same handler as the two buttons.
    TapButton& counter = Tappable(safe, "Coins");
    _coinsGroup = counter.OnTap(this, &RewardWindow::OnClickContinue)
                      .GetNode()
                      .Place(Anchor::TopRight, {360, TopBarHeight - Margin}, {-Margin, -Margin});
    _coinsPanel = Row(counter.Face(), "Row", {.align = Anchor::Right}).AddChild<CoinsPanelAnimation>("Counter");
    _coinsPanel->OnShown();

    // The coins fly over the prize and into the counter, and behind the title, which stays readable.
    _coinsInFlight = safe.AddChild("Flight");
    Text(FittedStage(safe, "Heading", ResultStageSize), "Title", "reward_window_title",
         Type::Display.Tinted(Tone::White))
        .GetNode()
        .Place(Anchor::Center, {ColumnWidth, 160}, {0, 740});
}

void LooseWindow::Build()
{
    // No title is given here because ShowOffer sets it, together with the symbol and the offer,
    // for each showing.
    Dialog dialog(*this, {.emoji = "💔", .tone = Tone::Heart, .text = "loose_window_description"});
    _symbol = dialog.Symbol();
    _title = dialog.Title();

    Node& stars = Shape(dialog.Body(), "Stars", Sprite::Pill(), Tone::Well).GetNode();
    // Both bars live on the same plate, and Initialize activates the one that suits the picture.
    _regularBar = Fix(stars, {}, 136).AddChild<WinProgressBar>("Regular", 5, 96, 12);
    _specialBar = stars.AddChild<WinProgressBar>("Special", 10, 68, 2);

    dialog.Primary("Continue", "common_continue", "smart_display").OnTap(this, &LooseWindow::OnClickContinue);
    _offerText = Text(dialog.Body(), "Offer", {}, Type::Caption.Sized(42).Wrapped());
    dialog.Cross().OnTap(this, &LooseWindow::OnClickClose);
}

// Expects _offer to be chosen already. The symbol and title follow the reason for losing and the
// last line follows the offer, so a player who lost the last life with little time left sees the
// broken heart above an offer of time and life.
void LooseWindow::ShowOffer(bool outOfTime)
{
    _symbol->SetSprite(Sprite::Emoji(outOfTime ? "⏰" : "💔"));
    SetWords(*_title, outOfTime ? "loose_time_title" : "not_enough_lives_title");
    const int seconds = RemoteConfigManager::GetInt(RemoteKey::get_time_for_reward);
    // The text for a life alone takes no number, while the other two have the seconds filled in.
    SetWords(*_offerText, _offer == Offer::Life
                              ? Words("loose_life_btn")
                              : Tr(_offer == Offer::Time ? LOOSE_TIME_KEY : LOOSE_TIME_LIFE_KEY, seconds));
}

} // namespace pelmora
