#include "engine/canvas/graphics/Mask.h"
#include "menu/banners/BannerCard.h"
#include "menu/banners/BannerScroller.h"
#include "menu/banners/BonusBanner.h"
#include "menu/banners/MoreGamesBanner.h"
#include "menu/banners/UIDots.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

namespace
{

template <class T>
BannerScroller::BannerTemplate Banner(std::string name)
{
    return [name](Node& parent) -> IBanner& { return parent.AddChild<T>(name); };
}

} // namespace

BannerScroller::BannerScroller()
    : BannerScroller({Banner<BonusBanner>("Banner.Bonus"), Banner<MoreGamesBanner>("Banner.MoreGames")})
{}

void BannerScroller::OnCreated()
{
    _content = GetNode().AddChild<Mask>("Viewport").GetNode().DockTop(BannerCard::Height).AddChild("Content");
    _dots = GetNode().AddChild("Dots").DockBottom(Height - BannerCard::Height).Add<UIDots>();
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
