/*
 * Lays out the frame of a screen: a backdrop over the whole parent, a node inside the safe area,
 * and the body and top bar within that. Two private components correct the layout when sizes
 * change: one moves the title's right margin as the trailing row widens, the other rescales a
 * stage as its room changes. The top bar and the separate header row get their trailing row from
 * one helper, so counters stand in the same place in both.
 */
#include "ui/kit/Page.h"

#include "engine/canvas/graphics/Mask.h"
#include "ui/screen/SafeArea.h"

namespace pelmora::kit
{

namespace
{

// The backdrop hangs on `parent` itself, not on the safe node, so it also covers the insets, and
// it is added first to stay behind the content.
Node& OverBackdrop(Node& parent)
{
    Backdrop(parent);
    return SafeContent(parent);
}

/// On the trailing row: narrows the title when the row grows into it, as three counters do.
class TitleClearance : public Component
{
public:
    explicit TitleClearance(Node& title) : _title(title) {}

protected:
    void OnResized() override
    {
        Insets margins = _title->Margins();
        // Kept from the first resize only, because later calls read back a margin that this method
        // may have widened. With a usual margin of 340, a row 400 wide gives 400 + 33 + 16.5 =
        // 449.5; once the row is 290.5 or narrower, 340 applies again.
        _usualRight = _usualRight.value_or(margins.right);
        margins.right = std::max(*_usualRight, GetNode().Width() + Margin + Margin / 2);
        _title->SetMargins(margins);
    }

private:
    Ref<Node> _title;
    std::optional<float> _usualRight;
};

Node& TrailingRow(Node& bar)
{
    Node& row = Row(bar, "Trailing", {.spacing = 20, .align = Anchor::Right});
    row.DockRight(0, {.top = Margin, .right = Margin}).Add<SizeFitter>(SizeFitter::Axes::Width);
    return row;
}

/// On a node that fills its parent: scales its one child down until the child's size fits in it.
class ShrinkToFit : public Component
{
public:
    explicit ShrinkToFit(Node& stage) : _stage(stage) {}

protected:
    void OnResized() override
    {
        const Vec2 room = GetNode().Size();
        const Vec2 size = _stage->Size();
        // The 1 in the list prevents enlarging: a stage of 1059 x 2250 in a room of 1059 x 1800
        // gets 0.8, in a larger room 1. A room without area is skipped, as it would scale the
        // stage to nothing.
        if (room.x > 0 && room.y > 0)
            _stage->SetScale(std::min({1.0f, room.x / size.x, room.y / size.y}));
    }

private:
    Ref<Node> _stage;
};

} // namespace

Node& SafeContent(Node& parent, std::string name)
{
    return parent.AddChild<SafeAreaResizer>(std::move(name)).GetNode();
}

TopBar::TopBar(Node& parent, const Words& title)
    : _node(parent.AddChild("TopBar").DockTop(TopBarHeight)), _title(Text(_node, "Title", title, Type::Title.Left())),
      _trailing(TrailingRow(_node))
{
    _title.GetNode().Fill({.left = Margin + 12, .top = Margin, .right = 340});
    _trailing.Add<TitleClearance>(_title.GetNode());
}

Node& HeaderRow(Node& parent)
{
    return TrailingRow(SafeContent(parent, "Header").AddChild("TopBar").DockTop(TopBarHeight));
}

IconButton& TopBar::Leading(std::string name, std::string icon)
{
    // 116 + 2 * 33 = 182, kept free on both sides although the button is only on the left, so that
    // the title is centred in the bar.
    constexpr float Clearance = TapSize + 2 * Margin;
    _title.SetStyle(Type::Title.Sized(64).style);
    _title.GetNode().Fill({.left = Clearance, .top = Margin, .right = Clearance});

    IconButton& button = Round(_node, std::move(name), std::move(icon));
    button.GetNode().Place(Anchor::Left, {TapSize, TapSize}, {Margin, -Margin / 2});
    return button;
}

// Members are initialised in the order of their declaration: `safe` must come first because the
// others are its children, and `body` comes before `bar` so that the bar is drawn over it.
Page::Page(Node& parent, const Words& title)
    : safe(OverBackdrop(parent)), body(safe.AddChild("Body").Fill({.top = TopBarHeight})), bar(safe, title)
{}

ScrollView& ScrollColumn(Node& parent, std::string name, float spacing)
{
    Node& view = parent.AddChild<Mask>(std::move(name)).GetNode();
    Node& content = Column(
        view, "Content",
        {.spacing = spacing, .padding = {.top = 12, .bottom = 2 * Margin}, .align = Anchor::Top, .stretch = true});
    content.DockTop(0, {.left = Margin, .right = Margin}).Add<SizeFitter>(SizeFitter::Axes::Height);
    return view.Add<ScrollView>(ScrollView::Settings{.edgeFade = EdgeFade}).SetContent(content);
}

Node& FittedStage(Node& parent, std::string name, Vec2 size)
{
    // Takes a copy of the name, which the next line moves from.
    Node& room = parent.AddChild(name + "Room").Fill();
    Node& stage = room.AddChild(std::move(name)).Place(Anchor::Center, size);
    room.Add<ShrinkToFit>(stage);
    return stage;
}

} // namespace pelmora::kit
