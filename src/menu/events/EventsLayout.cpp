/*
 * Builds the events page, its two subtabs and the caption of an event tile. The subtabs come
 * first, because the banner goes into the current list's header and the page needs both scroll
 * views. That works only if each subtab's OnCreated has called SetList, which is what makes List
 * usable.
 */
#include "engine/canvas/input/ScrollView.h"
#include "menu/banners/BannerCard.h"
#include "menu/banners/kinds/EventBanner.h"
#include "menu/events/EventView.h"
#include "menu/events/EventsCurrentSubtab.h"
#include "menu/events/EventsLastEventsSubtab.h"
#include "menu/events/EventsSubtabController.h"
#include "menu/events/EventsTabPage.h"
#include "menu/tabs/LibrarySubtabButton.h"
#include "ui/effects/GradientEffects.h"
#include "ui/kit/Kit.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/widgets/ScrollShadow.h"

namespace pelmora
{

using namespace kit;

namespace
{

// Used both for the banner's inset and in the lists' top offsets, so the two subtabs begin at the
// same height.
constexpr float ListTop = 20;
constexpr float BANNER_CONTENT_SPACE = 30;

} // namespace

void EventsTabPage::OnCreated()
{
    Page page(GetNode(), "menu_tab_events");
    // Leaves the height of the button strip and 12 more free at the top.
    Node& subtabs = page.body.AddChild("Subtabs").Fill({.top = SubtabController::Height + 12});
    auto& current = subtabs.AddChild<EventsCurrentSubtab>("Current");
    auto& last = subtabs.AddChild<EventsLastEventsSubtab>("Last");

    // In the list's header the banner scrolls away with the items.
    _currentEventBanner = current.List().Header().AddChild("EventBanner").Fill({.top = ListTop}).Add<EventBanner>();

    // A band 24 high at the top of the subtabs, whose gradient ends fully transparent. Both lists
    // share it, and ChangeScrollPos turns it on and off.
    Node& shadow = Shape(subtabs, "ScrollShadow", {}, Tone::White).GetNode().DockTop(24);
    shadow.Add<VerticalGradientEffect>(Tone::Shadow.light, Tone::Shadow.light.WithAlpha(0));
    _scrollShadow = shadow.Add<ScrollShadow>();
    _scrolls = {current.List().Scroll(), last.List().Scroll()};
    for (const Ref<ScrollView>& scroll : _scrolls)
        scroll->OnValueChanged.Subscribe(this, &EventsTabPage::ChangeScrollPos);

    _tabController = page.body.AddChild<EventsSubtabController>("SubtabButtons");
    Node& strip = _tabController->GetNode();
    _tabController->AddSubtab(current, strip.AddChild<LibrarySubtabButton>("Subtab.Current", "events_subtab_current"));
    _tabController->AddSubtab(last, strip.AddChild<LibrarySubtabButton>("Subtab.Past", "events_subtab_last"));
    // The banner is shown on one tab only, so each switch has to decide about it again.
    _tabController->OnChangedTab.Subscribe(this, &EventsTabPage::UpdateBanner);
}

void EventsSubtab::SetList(RecyclingList& list, std::string emoji, const Words& title, const Words& text)
{
    _list = list;
    // Both notices start hidden; ShowEmpty later shows one of them at most.
    _emptyState = EmptyState(GetNode(), "Empty", std::move(emoji), title, text).SetActive(false);
    _offlineState =
        EmptyState(GetNode(), "Offline", "📡", "events_offline_title", "events_offline_text").SetActive(false);
}

void EventsCurrentSubtab::OnCreated()
{
    // Makes room for the banner above the first items: 20 over it, a card's height for it and 30
    // under it. A change to the banner's inset has to be matched here.
    const ListSettings underBanner{.topOffset = ListTop + BannerCard::Height + BANNER_CONTENT_SPACE};
    _dynamicLibrary = GetNode().AddChild<EventDynamicLibrary>("Items", underBanner);
    SetList(*_dynamicLibrary, "🎪", "events_current_empty_title", "events_current_empty_text");
}

void EventsLastEventsSubtab::OnCreated()
{
    _dynamicLibrary = GetNode().AddChild<EventsDynamicLibrary>("Events", MakeCell<EventView>, EventView::AspectRatio,
                                                               ListSettings{.topOffset = ListTop});
    SetList(*_dynamicLibrary, "📜", "events_last_empty_title", "events_last_empty_text");
}

void EventView::OnCreated()
{
    Node& marks = BuildFrame(RawImage::Fit::Cover);
    OnClick.Subscribe(this, &EventView::ClickHandler);

    Node& bar =
        Row(marks, "Caption", {.spacing = 24, .padding = Insets::Symmetric(40, 0)}).DockBottom(104, Insets::All(22));
    Floating(Shape(bar, "Surface", Sprite::Pill(), Tone::Scrim).GetNode());
    _titleText = Text(bar, "Title", {}, Type::Strong.Sized(46).Left().Tinted(Tone::White));
    // The title takes the flexible share of the row, as the meter beside it is fixed at 220 by 18.
    Flex(_titleText->GetNode());
    _progressSlider = Meter(bar, "Meter", Tone::Gold, Tone::Faded(Tone::White, 0.25f));
    // The fixed size goes to the node around the slider, which leaves the slider itself for
    // SetMeter to adjust.
    Fix(*_progressSlider->Parent(), 220, 18);
    _progressText = Text(bar, "Progress", {}, Type::Caption.Tinted(Tone::White));
}

} // namespace pelmora
