/*
 * Builds the nodes of the banners and lists their kinds for the carousel. The default constructor
 * passes one factory per kind, and calling a factory adds a child node with that banner on it. The
 * `OnCreated` methods lay out their nodes through a local `BannerCard`; banners whose content
 * changes keep references to the labels, previews and meter that their updates fill later.
 */
#include "menu/banners/BannerCard.h"
#include "menu/banners/BannerScroller.h"
#include "menu/banners/kinds/BonusBanner.h"
#include "menu/banners/kinds/BookBanner.h"
#include "menu/banners/kinds/DailyBanner.h"
#include "menu/banners/kinds/EventBannerMainScreen.h"
#include "menu/banners/kinds/MoreGamesBanner.h"
#include "ui/cells/ImageView.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

namespace
{

// The name is captured by value, so the factory can still be called after this function has
// returned.
template <class T>
BannerScroller::BannerTemplate Banner(std::string name)
{
    return [name](Node& parent) -> IBanner& { return parent.AddChild<T>(name); };
}

} // namespace

// The order here is the order in which the carousel receives its templates. The event is listed as
// `EventBannerMainScreen`, which takes its layout from `EventBanner::OnCreated`.
BannerScroller::BannerScroller()
    : BannerScroller({Banner<BonusBanner>("Banner.Bonus"), Banner<DailyBanner>("Banner.Daily"),
                      Banner<EventBannerMainScreen>("Banner.Event"), Banner<BookBanner>("Banner.Book"),
                      Banner<MoreGamesBanner>("Banner.MoreGames")})
{}

void DailyBanner::OnCreated()
{
    BannerCard card(GetNode(), {Tone::Accent, Tone::Orchid, "menu_screen_library_banner_daily_heading"});
    _dateText = card.Text();
    Node& line = Row(card.Column(), "Today", {.spacing = 14, .align = Anchor::Left});
    // The card's own text label moves into the new row, so that date, dot and progress stand on
    // one line.
    _dateText->SetStyle(Type::Caption.Sized(40).style).GetNode().SetParent(line);
    Picture(line, "Dot", Sprite::Pill(), {8, 8});
    _progressText = Text(line, "Progress", {}, Type::Caption.Sized(40).Tinted(Tone::White));
    card.Action("daily_play_btn");

    // The carousel takes the taps, and hands them on.
    Node& window = card.Frame();
    window.Add<CanvasGroup>().SetBlocksInput(false);
    _imageView = window.AddChild<ImageView>("Cell");
    _imageView->OmitEnergyPrice();
    // With input off for the window, the cell's click comes from `OnClick`, which calls
    // `InvokeClick`.
    _imageView->OnClick.Subscribe(this, &DailyBanner::OnClicked);
}

void EventBanner::OnCreated()
{
    BannerCard card(GetNode(), {Tone::Sky, Tone::Accent});
    _title = card.Title();
    _timeLeft = card.Text();
    _preview = card.Preview("🎪");

    Gap(card.Column(), 26);
    Node& row = Row(card.Column(), "Collected", {.spacing = 20, .align = Anchor::Left});
    _progressSlider = Meter(row, "Meter", Tone::Gold, Tone::Faded(Tone::White, 0.3f));
    // The fixed size goes to the parent of the returned node; the returned node itself is what
    // `SetMeter` gets later.
    Fix(*_progressSlider->Parent(), 290, 24);
    _progress = Text(row, "Progress", {}, Type::Strong.Sized(40).Tinted(Tone::White));
}

void BookBanner::OnCreated()
{
    // No title key is given, because `CoUpdateView` writes the book's own title into that label.
    BannerCard card(GetNode(),
                    {.left = Tone::Success, .right = Tone::Sky, .text = "menu_screen_library_banner_book_text"});
    _nameText = card.Title();
    card.Action("menu_screen_library_banner_open");
    _preview = card.Preview("📚");
}

void BonusBanner::OnCreated()
{
    BannerCard card(GetNode(), {Tone::Heart, Tone::Flame, "menu_screen_library_banner_bonus_title",
                                "menu_screen_library_banner_bonus_text"});
    card.Action("menu_screen_library_banner_open");
    card.Illustration("🎁", "🎈");
}

void MoreGamesBanner::OnCreated()
{
    BannerCard card(GetNode(), {Tone::Sky, Tone::Success, "menu_screen_library_banner_more_games_title",
                                "menu_screen_library_banner_more_games_text"});
    card.Action("menu_screen_library_banner_open");
    card.Illustration("🎮", "🧩");
}

} // namespace pelmora
