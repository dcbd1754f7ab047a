/*
 * Lays out the dialogs of this folder: each `Build` puts together a kit dialog and connects its
 * buttons to the window. Texts known beforehand go in as keys, while captions that depend on a
 * price, a gift or a time limit start empty and are kept as refs. The windows' `Initialize`
 * methods write through those refs, so `Build` has to run before them. The energy and lives
 * dialogs share one layout and differ only in the look they pass in.
 */
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/kit/Kit.h"
#include "windows/access/GetPremiumLevelWindow.h"
#include "windows/access/GiftWindow.h"
#include "windows/access/HintPackWindow.h"
#include "windows/access/NotEnoughEnergyWindow.h"
#include "windows/access/NotEnoughLivesWindow.h"
#include "windows/access/SpecialLevelWindow.h"
#include "windows/access/TimeLevelTutorialWindow.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr char VideoIcon[] = "smart_display";

} // namespace

// Both counters are built whichever currency is short; the subclass picks its own through
// `Counter()`.
void NotEnoughCurrencyWindow::BuildDialog(const DialogLook& look)
{
    Dialog dialog(*this, look);
    // The caption is left empty because it carries the level price, which `Initialize` reads on
    // each showing.
    PillButton& video = dialog.Primary("Video", {}, VideoIcon);
    video.OnTap(this, &NotEnoughCurrencyWindow::OnVideo);
    _videoText = video.Caption();
    dialog.CloseButton();

    Node& counters = HeaderRow(Content());
    _energyPanel = counters.AddChild<EnergyPanel>("Energy");
    _livesPanel = counters.AddChild<LivesPanel>("Lives");
    CoinsPanel& coins = counters.AddChild<CoinsPanel>("Coins", CounterPill::Taps::Taken);
    coins.OnShown();
    // All three counters, coins included, share one handler, which ends the wait for a refill.
    for (Event<>* tap : {&_energyPanel->OnClickEvent, &_livesPanel->OnClickEvent, &coins.OnClickEvent})
        tap->Subscribe(this, &NotEnoughCurrencyWindow::OnClickCurrencyPanel);
}

void NotEnoughEnergyWindow::Build()
{
    BuildDialog({.art = "energy",
                 .tone = Tone::Sky,
                 .title = "not_enough_energy_title",
                 .text = "not_enough_energy_description"});
}

void NotEnoughLivesWindow::Build()
{
    BuildDialog({.art = "life",
                 .tone = Tone::Heart,
                 .title = "not_enough_lives_title",
                 .text = "not_enough_lives_description"});
}

void GiftWindow::Build()
{
    // The energy art only holds the place: `ShowKind` swaps the sprite once the gift is known.
    Dialog dialog(*this, {.art = "energy", .tone = Tone::Gold});
    _icon = dialog.Symbol();
    _title = dialog.Title();
    _description = dialog.Text();

    Node& medallion = *_icon->GetNode().Parent();
    _glow = Shape(medallion, "Glow", Sprite::Shadow(170, 50), Tone::Faded(Tone::Gold, 0));
    _glow->GetNode().Fill(Insets::All(60)).SetSiblingIndex(1);
    const Tag counter = Chip(medallion, "Counter", {},
                             {.symbol = Sprite::Icon("all_inclusive"), .surface = Tone::Accent, .text = Tone::White});
    counter.node.SetAnchor(Anchor::Bottom).SetY(26);
    _counter = counter.label;

    PillButton& claim = dialog.Primary("Claim", {}, "card_giftcard");
    // Claiming takes the same path as the back button, so there is no tap handler here; the gift
    // itself is given in `OnHidden`.
    SetBackButton(claim);
    _buttonText = claim.Caption();
}

void GiftWindow::ShowKind(bool isEnergy)
{
    _icon->SetSprite(Sprite::Art(isEnergy ? "energy" : "life"));
    // A pulse killed midway leaves the glow partly lit, so it is reset before the next showing.
    _glow->SetAlpha(0);
}

void SpecialLevelWindow::Build()
{
    Dialog dialog(*this, {.emoji = "👑",
                          .tone = Tone::Flame,
                          .title = "special_level_window_title",
                          .text = "special_level_window_description"});
    _preview.Build(dialog, "local_fire_department", Tone::Flame);
    dialog.Primary("Play", "access_play", VideoIcon).OnTap(this, &SpecialLevelWindow::OnPlay);
    dialog.CloseButton();
}

void TimeLevelTutorialWindow::Build()
{
    Dialog dialog(*this, {.emoji = "⏱️",
                          .tone = Tone::Sky,
                          .title = "time_level_tutor_title",
                          .text = "time_level_tutor_description"});
    _preview.Build(dialog, "timer", Tone::Sky);
    // The chip has no text yet: minutes and seconds come with the level in `Initialize`.
    const TagLook timer{
        .symbol = Sprite::Icon("timer"), .symbolTone = Tone::Sky, .surface = Tone::Wash(Tone::Sky), .height = 100};
    _timerText = Chip(Row(dialog.Body(), "Limit"), "Timer", {}, timer).label;
    dialog.Primary("Play", "access_play").OnTap(this, &TimeLevelTutorialWindow::OnPlay);
    dialog.CloseButton();
}

void GetPremiumLevelWindow::Build()
{
    Dialog dialog(*this, {.title = "premium_window_title", .text = "premium_window_description"});
    _preview.Build(dialog, "workspace_premium", Tone::Gold);
    PillButton& buy = dialog.Action("Buy", {}, {.picture = Sprite::Art("coin")});
    buy.OnTap(this, &GetPremiumLevelWindow::OnBuy);
    _priceText = buy.Caption();
    dialog.CloseButton();

    // The row hangs from the window's content, not the dialog's body, and fits its width to the
    // counter. `PlaceCoins` relies on that width.
    Node& currency = Row(SafeContent(Content()), "Currency");
    currency.Add<SizeFitter>(SizeFitter::Axes::Width);
    _coinsPanel = currency.AddChild<CoinsPanelAnimation>("Coins");
}

// Only the anchor and the sideways offset change: 0 under `Top`, -48 under `TopRight`, both at -21
// vertically. The row keeps its own width.
void GetPremiumLevelWindow::PlaceCoins(bool inCenter)
{
    Node& currency = *_coinsPanel->GetNode().Parent();
    currency.Place(inCenter ? Anchor::Top : Anchor::TopRight, {currency.Width(), TopBarHeight - 12},
                   {inCenter ? 0 : -48.0f, -21});
}

void HintPackWindow::Build()
{
    Dialog dialog(*this,
                  {.art = "hint", .tone = Tone::Gold, .title = "hint_pack_title", .text = "hint_pack_description"});
    dialog.Primary("Video", "hint_pack_btn", VideoIcon).OnTap(this, &HintPackWindow::OnVideo);
    dialog.CloseButton();
}

} // namespace pelmora
