#include "app/Game.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Stage.h"

// UNBUILT: a scene that exercises the toolkit, until the splash takes its place.

namespace pelmora
{
namespace
{

constexpr Color Accent{0.45f, 0.41f, 1, 1};
constexpr Color Paper{0.96f, 0.96f, 0.98f, 1};

void AddCounter(Node& parent, const std::string& name)
{
    Button& button = parent.AddChild<Button>(name);
    Node& node = button.GetNode().SetHeight(220);
    node.Add<Image>(Sprite::Rounded(44), Accent);
    Label& label = node.AddChild<Label>("Caption", name, TextStyle{.size = 56}, Color::White());
    button.OnPressedChanged.Subscribe(&node, [&node](bool pressed) { node.SetScale(pressed ? 0.96f : 1); });
    button.OnClick.Subscribe(&label, [&label] { label.SetText(label.Text() + " +"); });
}

void AddCarousel(Node& parent)
{
    Node& view = parent.AddChild("Carousel").SetHeight(220);
    Node& row = view.AddChild("Cards").DockLeft(0);
    row.Add<HorizontalLayout>(StackSettings{.spacing = 33});
    row.Add<SizeFitter>(SizeFitter::Axes::Width);
    view.Add<ScrollView>(ScrollView::Settings{.horizontal = true, .vertical = false}).SetContent(row);
    for (int i = 1; i <= 8; ++i)
    {
        AddCounter(row, "Card" + std::to_string(i));
        row.Children().back()->SetWidth(400);
    }
}

} // namespace

void StartGame()
{
    Canvas& canvas = Stage::Current().PersistentScene().Root().AddChild<Canvas>("Canvas");
    Node& view = canvas.ExpandFrom({1125, 2436}).GetNode().AddChild("List");
    view.Add<Image>(Sprite(), Paper);
    view.Add<Mask>();

    Node& column = view.AddChild("Rows").DockTop(0);
    column.Add<VerticalLayout>(StackSettings{.spacing = 33, .padding = Insets::All(33), .stretch = true});
    column.Add<SizeFitter>(SizeFitter::Axes::Height);
    view.Add<ScrollView>(ScrollView::Settings{}).SetContent(column);

    column.AddChild<Label>("Title", "Pelmora", TextStyle{.size = 120, .weight = FontWeight::ExtraBold});
    AddCarousel(column);
    for (int i = 1; i <= 30; ++i)
        AddCounter(column, "Row" + std::to_string(i));
}

} // namespace pelmora
