#include "ui/kit/Page.h"

#include "engine/canvas/graphics/Mask.h"
#include "ui/screen/SafeArea.h"

namespace pelmora::kit
{

namespace
{

Node& OverBackdrop(Node& parent)
{
    Backdrop(parent);
    return SafeContent(parent);
}

} // namespace

Node& SafeContent(Node& parent, std::string name)
{
    return parent.AddChild<SafeAreaResizer>(std::move(name)).GetNode();
}

TopBar::TopBar(Node& parent, const Words& title)
    : _node(parent.AddChild("TopBar").DockTop(TopBarHeight)), _title(Text(_node, "Title", title, Type::Title.Left())),
      _trailing(Row(_node, "Trailing", {.spacing = 20, .align = Anchor::Right}))
{
    _title.GetNode().Fill({.left = Margin + 12, .top = Margin, .right = 340});
    _trailing.Fill({.top = Margin, .right = Margin});
}

IconButton& TopBar::Leading(std::string name, std::string icon)
{
    constexpr float Clearance = TapSize + 2 * Margin;
    _title.SetStyle(Type::Title.Sized(64).style);
    _title.GetNode().Fill({.left = Clearance, .top = Margin, .right = Clearance});

    IconButton& button = Round(_node, std::move(name), std::move(icon));
    button.GetNode().Place(Anchor::Left, {TapSize, TapSize}, {Margin, -Margin / 2});
    return button;
}

Page::Page(Node& parent, const Words& title)
    : safe(OverBackdrop(parent)), body(safe.AddChild("Body").Fill({.top = TopBarHeight})), bar(safe, title)
{}

ScrollView& ScrollColumn(Node& parent, std::string name, float spacing)
{
    Node& view = parent.AddChild<Mask>(std::move(name)).GetNode();
    Node& content = Column(
        view, "Content",
        {.spacing = spacing, .padding = {.top = 12, .bottom = 2 * Margin}, .align = Anchor::Top, .stretch = true});
    content.Place(Anchor::Top, {ColumnWidth, 0}).Add<SizeFitter>(SizeFitter::Axes::Height);
    return view.Add<ScrollView>(ScrollView::Settings{}).SetContent(content);
}

} // namespace pelmora::kit
