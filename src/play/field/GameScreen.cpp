/*
 * Assembles the node tree of the screen and hands its pieces to the objects that run it. The
 * builders fill two bundles as they go, `Field::Parts` and `GameTutorialView::Parts`, so one
 * control can end up in both. `GameScreen::Build` calls them in an order set by two needs: a later
 * sibling is drawn over an earlier one, and a bundle must be complete before the component that
 * takes it is made. The view, the field and the tutorial view are then bound in the container, and
 * the caller gets references to what it drives.
 */
#include "play/field/GameScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Cutout.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/RawImage.h"
#include "play/field/Field.h"
#include "play/field/PinchableScrollRect.h"
#include "play/field/PinchableScrollRectSettings.h"
#include "play/hud/FiledHeader.h"
#include "play/hud/GameProgressBar.h"
#include "play/hud/LifeIndicatorView.h"
#include "play/level/Level.h"
#include "play/markers/ZoneCircle.h"
#include "play/tutorial/GameTutorialView.h"
#include "progress/views/HintButton.h"
#include "ui/kit/Kit.h"
#include "ui/screen/BannerArea.h"
#include "ui/views/GameViewAnimator.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr float BottomPanelHeight = 220;
/// The star row keeps this place whether or not a header shows under it.
constexpr float StarsTop = 58;
constexpr float StarsHeight = 104;
// 58 + 104 / 2 = 110, which is also half of `TopPanelHeight`. The back button and the heart are
// hung by their own half height less this, so their middles lie level with the stars; the heart,
// 120 high, starts 60 - 110 = -50, that is 50 below the panel's top.
constexpr float StarsCentre = StarsTop + StarsHeight / 2;
constexpr float HeaderGap = 16;
// Half of it, 3, goes to each side of the middle. `HalfGap` in PinchableScrollRect.cpp is that
// same 3 and has to change along with this.
constexpr float PictureGap = 6;
constexpr float PictureRadius = 28;
// Measured from centre to centre: the zoom button sits 165 left of the middle and the hint button
// 165 right of it.
constexpr float ToolSpacing = 330;

/// One of the two pictures: `side` is 1 for the one above the middle of the view and -1 for the one below.
Field::Picture BuildPicture(Node& view, std::string name, float side)
{
    // The nesting is relied on elsewhere: `BuildZoom` takes the picture's parent for the viewport,
    // and `PinchableScrollRect::Initialize` sets the height of the viewport's parent. A node put
    // in between would get the wrong size or scale.
    Node& holder = view.AddChild(std::move(name)).SetAnchors(Anchor::Left, Anchor::Right);
    // The upper picture is pinned by its bottom edge and the lower one by its top edge, so both
    // grow away from the gap when their height is set.
    holder.SetPivot(side > 0 ? Anchor::Bottom : Anchor::Top).SetY(side * PictureGap / 2);
    Node& viewport = holder.AddChild("Viewport").Place(Anchor::Center, Level::Resolution);
    viewport.Add<Mask>(PictureRadius);
    Shape(viewport, "Blank", {}, Tone::Line);

    RawImage& image = viewport.AddChild<RawImage>("Picture", RawImage::Fit::Cover);
    Node& content = image.GetNode().Place(Anchor::Center, Level::Resolution);
    // As a child of the picture's node, this wrapper pans and scales with the picture, and so does
    // what is placed in it.
    Node& zones = content.AddChild("Zones");
    Cutout& shadow = zones.AddChild<Cutout>("HintShadow", Tone::Scrim.light.WithAlpha(0.62f));
    Node& hole = shadow.GetNode().AddChild("Hole");
    shadow.AddHole(hole);
    return {image, content.Add<Button>(), zones, shadow.GetNode(), hole};
}

PinchableScrollRect& BuildZoom(Node& view, const Field::Parts& parts, Node& zoomInIndicator)
{
    // The settings are added and filled first, because the scroll rect looks them up in
    // `OnCreated` and takes the first picture as its content there.
    auto& settings = view.Add<PinchableScrollRectSettings>();
    settings.MainCanvas = view.GetInParents<Canvas>();
    settings.ZoomInIndicator = zoomInIndicator;
    for (size_t i = 0; i < parts.pictures.size(); ++i)
    {
        settings.Contents[i] = parts.pictures[i].image->GetNode();
        settings.Viewports[i] = settings.Contents[i]->Parent();
    }
    return view.Add<PinchableScrollRect>();
}

Node& BuildEventItemPanel(Node& parent)
{
    const TagLook look{
        .symbol = Sprite::Icon("card_giftcard"), .surface = Tone::Orchid, .text = Tone::White, .height = 116};
    return Chip(parent, "EventItemFound", "game_screen_event_item_found", look).node;
}

/// An arrow; in the tutorial, the word for skipping it.
TapButton& BuildBackButton(Node& panel, GameTutorialView::Parts& tutorial)
{
    TapButton& button = Tappable(panel, "Back", 0.92f);
    button.GetNode().Place(Anchor::TopLeft, {TapSize, TapSize}, {Margin, TapSize / 2 - StarsCentre});
    Node& icon = Card(button.Face(), "Arrow", TapSize / 2);
    Icon(icon, "arrow_back", 65);
    // Shares the button's face with the arrow, so one of the two has to be inactive. Both go to
    // the tutorial's parts, and the arrow is the one showing at the start.
    Node& text = Card(button.Face(), "Skip", TapSize / 2).SetActive(false);
    Text(text, "Label", "tutorial_skip", Type::Strong.Sized(42)).GetNode().Fill(Insets::Symmetric(22, 0));
    tutorial.backButtonIcon = icon;
    tutorial.backButtonText = text;
    return button;
}

void BuildTopPanel(Node& panel, Field::Parts& parts, GameTutorialView::Parts& tutorial)
{
    parts.topPanel = panel.Add<CanvasGroup>();
    parts.lifeIndicator = panel.AddChild<LifeIndicatorView>("Heart");
    constexpr float HeartSize = 120;
    Node& heart = parts.lifeIndicator->GetNode().Place(Anchor::TopRight, {HeartSize, HeartSize},
                                                       {-48, HeartSize / 2 - StarsCentre});
    // A group of its own inside the panel's, so that the tutorial can fade the heart apart from
    // the rest of the top panel. The zoom and hint buttons get theirs for the same reason.
    tutorial.heartGroup = heart.Add<CanvasGroup>();

    Node& middle =
        Column(panel, "Progress", {.spacing = HeaderGap, .padding = {.top = StarsTop}, .align = Anchor::Top});
    // The bar changes its own size and scale for each level, so it is put in a box of fixed size;
    // the column lays out the box and the header below does not shift.
    Node& stars = Fix(middle.AddChild("Stars"), GameProgressBar::Width, StarsHeight);
    parts.progressBar = stars.AddChild<GameProgressBar>("Bar");
    parts.header = middle.AddChild<FiledHeader>("Header");
}

/// Returns the sign that the zoom button shows while it would zoom in.
Node& BuildBottomPanel(Node& panel, Field::Parts& parts, GameTutorialView::Parts& tutorial)
{
    constexpr Vec2 Size{HintButton::Size, HintButton::Size};
    parts.bottomPanel = panel.Add<CanvasGroup>();
    IconButton& zoom = Round(panel, "Zoom", "zoom_out", {.size = Size.x});
    parts.zoomButton = zoom;
    tutorial.zoomGroup = zoom.GetNode().Place(Anchor::Center, Size, {-ToolSpacing / 2, 0}).Add<CanvasGroup>();
    parts.hintButton = panel.AddChild<HintButton>("Hint");
    Node& hint = parts.hintButton->GetNode().Place(Anchor::Center, Size, {ToolSpacing / 2, 0});
    tutorial.hintGroup = hint.Add<CanvasGroup>();
    // Laid over the minus, it makes a plus of it.
    return Icon(zoom.Face(), "zoom_in", zoom.Glyph().GetNode().Width()).GetNode();
}

} // namespace

GameScreen GameScreen::Build(Node& parent, Container& services)
{
    Node& canvas = parent.AddChild<Canvas>("GameScreen").GetNode();
    GameViewAnimator& view = canvas.AddChild<GameViewAnimator>("GameView");
    Backdrop(view.GetNode());
    Node& body = SafeContent(view.GetNode()).AddChild("Field");
    body.Add<BannerAreaResizer>();
    Node& spares = body.AddChild("Spares");
    // The pools get a node of their own to work with, inside the body but apart from the pictures.
    ZonesPoolInstaller::InstallBindings(services, spares);
    MissTapPoolInstaller::InstallBindings(services, spares);

    Field::Parts parts;
    GameTutorialView::Parts tutorial;
    Node& area = body.AddChild("Pictures").Fill({.top = TopPanelHeight, .bottom = BottomPanelHeight});
    Node& zoomView = area.AddChild("ZoomView");
    // The order matters: index 0 is the upper picture everywhere, and
    // `PinchableScrollRect::CenterZoomOn` picks 0 for a point in the upper half.
    parts.pictures = {BuildPicture(zoomView, "Top", 1), BuildPicture(zoomView, "Bottom", -1)};
    // A sibling of the zoom view, not a child, so it lies over the pictures and keeps its size
    // while they zoom.
    parts.eventFoundItemPanel = BuildEventItemPanel(area);

    // After the pictures, so that a star flies over them.
    Node& topPanel = body.AddChild("TopPanel").DockTop(TopPanelHeight);
    parts.topBar = topPanel;
    parts.pictureArea = area;
    TapButton& back = BuildBackButton(topPanel, tutorial);
    BuildTopPanel(topPanel, parts, tutorial);
    Node& zoomInIndicator =
        BuildBottomPanel(body.AddChild("BottomPanel").DockBottom(BottomPanelHeight), parts, tutorial);
    // Comes after the bottom panel, which supplies the indicator. The hint button already exists
    // by then, so it is given the zoom in a separate call.
    parts.zoom = BuildZoom(zoomView, parts, zoomInIndicator);
    parts.hintButton->SetZoom(*parts.zoom);

    // `parts` has to be complete here. The field in turn goes into the tutorial's parts before the
    // tutorial view is made from them.
    Field& field = body.Add<Field>(parts);
    tutorial.field = field;
    tutorial.zones = {parts.pictures[0].zoneWrapper, parts.pictures[1].zoneWrapper};
    GameTutorialView& tutorialView = body.AddChild<GameTutorialView>("Tutorial", tutorial);

    services.BindInstance(view);
    services.BindInstance(field);
    services.BindInstance(tutorialView);
    view.HideFast();
    // The result holds references only, so it must not be used after the nodes under `parent` are
    // gone.
    return {view, field, back, area.Add<CanvasGroup>(), tutorialView};
}

} // namespace pelmora
