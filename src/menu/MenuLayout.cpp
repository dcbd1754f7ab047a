/*
 * Builds the main menu's scene tree: a frame that ends above the ad banner, with the pages, the
 * tab bar below them and a strip at the top. `Build` makes the tab controller, gives it the bar's
 * buttons, then the finished library page, and for the other tabs only templates that make a page
 * on demand. A button and its page or template are tied together by nothing but their
 * `MenuWindowTabType`.
 */
#include "menu/Menu.h"

#include "engine/canvas/graphics/SharedTextSize.h"
#include "menu/MenuWindowTabController.h"
#include "menu/banners/BannerScroller.h"
#include "menu/collections/BooksBadge.h"
#include "menu/collections/BooksTabPage.h"
#include "menu/daily/DailyBadge.h"
#include "menu/daily/DailyTab.h"
#include "menu/events/EventsBadge.h"
#include "menu/events/EventsTabPage.h"
#include "menu/library/FilteredTab.h"
#include "menu/tabs/MenuWindowTabButton.h"
#include "ui/kit/Kit.h"
#include "ui/screen/BannerArea.h"
#include "ui/screen/SafeArea.h"
#include "windows/settings/SettingsWindow.h"
#include "windows/tutorial/TutorialWindow.h"

namespace pelmora
{

namespace
{

// Serves both as the height of the bar and as the bottom inset of the pages, so that the two meet
// without a gap or an overlap.
constexpr float TabBarHeight = 196;

// Stores only the recipe; the page is made when the controller first looks for its type. The
// lambda keeps the bare `name` pointer, so the text has to outlive the controller, as a string
// literal does.
template <class Page>
void AddLazyPage(MenuWindowTabController& tabs, MenuWindowTabType type, const char* name)
{
    tabs.AddTemplate(type, [name](Node& parent) -> MenuWindowTab& { return parent.AddChild<Page>(name); });
}

template <class Badge>
void AddBadge(TabButton& button)
{
    button.GetNode().Add<Badge>(button);
}

void BuildTabBar(Node& bar, MenuWindowTabController& tabs)
{
    // It runs on behind the ad banner, so that the bar does not float while there is none.
    kit::Backdrop(bar, kit::Tone::Card).GetNode().Fill({.bottom = -2 * TabBarHeight});
    kit::Shape(bar, "Edge", {}, kit::Tone::Line).GetNode().DockTop(3);
    // The outer titles keep the page's margin from the window's edges.
    const Insets padding = Insets::Symmetric(kit::Margin - TabButton::TitleGap / 2, 0);
    Node& row = kit::Row(bar, "Buttons", {.padding = padding, .stretch = true}).DockTop(TabBarHeight);

    // Filled as the buttons are made and given away at the end, so `SharedTextSize` gets all five
    // titles at once. A button added after that would be left out.
    std::vector<Ref<Label>> titles;
    const auto add = [&](MenuWindowTabType type, const char* name, const char* title, const char* icon) -> TabButton& {
        TabButton& button = row.AddChild<TabButton>(name, TabButton::Look{.title = title, .icon = icon});
        tabs.AddButton(button.GetNode().Add<MenuWindowTabButton>(type, button));
        titles.push_back(button.Title());
        return button;
    };
    using enum MenuWindowTabType;
    add(Library, "Tab.Library", "menu_tab_library", "photo_library");
    AddBadge<EventsBadge>(add(Events, "Tab.Events", "menu_tab_events", "emoji_events"));
    AddBadge<DailyBadge>(add(Daily, "Tab.Daily", "menu_tab_daily", "today"));
    AddBadge<BooksBadge>(add(Collections, "Tab.Collections", "menu_tab_collections", "collections_bookmark"));
    add(Settings, "Tab.Settings", "menu_tab_settings", "settings");
    row.Add<SharedTextSize>(std::move(titles));
}

} // namespace

Menu& Menu::Build(Node& view, Container& services)
{
    Menu& menu = view.AddChild<Menu>("Menu");
    Node& frame = menu.GetNode().AddChild<BannerAreaResizer>("AboveBanner").GetNode();
    Node& pages = frame.AddChild("Pages").Fill({.bottom = TabBarHeight});
    Node& bar = frame.AddChild("TabBar").DockBottom(TabBarHeight);
    bar.Add<SafeAreaHeight>(false);
    menu._statusbar = kit::Shape(frame, "StatusBar", {}, kit::Tone::Background).GetNode().DockTop(0);
    menu._statusbar->Add<SafeAreaHeight>();

    auto& tabs = menu.GetNode().Add<MenuWindowTabController>(pages, bar);
    menu._menuWindowTabController = tabs;
    // Bound before the bar and the pages are built, so that what is made below can already find
    // both in the container.
    services.BindInstance(menu);
    services.BindInstance(tabs);
    BuildTabBar(bar, tabs);

    // Made at once instead of from a template, because the page and its banners are bound as
    // services here.
    FilteredTab& library = pages.AddChild<FilteredTab>("Library");
    services.BindInstance(library);
    services.BindInstance(library.Banners());
    tabs.AddPage(library);
    AddLazyPage<EventsTabPage>(tabs, MenuWindowTabType::Events, "Events");
    AddLazyPage<DailyTab>(tabs, MenuWindowTabType::Daily, "Daily");
    AddLazyPage<BooksTabPage>(tabs, MenuWindowTabType::Collections, "Collections");
    AddLazyPage<SettingsWindow>(tabs, MenuWindowTabType::Settings, "Settings");

    menu._tutorialWindow = menu.GetNode().AddChild<TutorialWindow>("TutorialWindow");
    return menu;
}

} // namespace pelmora
