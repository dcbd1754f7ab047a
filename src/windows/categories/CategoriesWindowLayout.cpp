/*
 * Builds the window's fixed parts and the look of one entry. The card starts at full height and
 * the list empty; BuildEntries later adds the entries and shrinks the card to fit them.
 */
#include "engine/canvas/graphics/Mask.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ActiveSwitcher.h"
#include "ui/theme/switchers/ColorSwitcher.h"
#include "ui/widgets/ButtonWithLabel.h"
#include "windows/categories/CategoriesWindow.h"

namespace pelmora
{

using namespace kit;

void CategoriesWindowItem::OnCreated()
{
    _button = GetNode().Add<ButtonWithLabel>(Type::Strong.Left().Tinted(Tone::Ink));
    // The 130 on the right keeps a long title clear of the tick, which takes 64 + 40 = 104.
    _colorSwitcher =
        _button->Text->GetNode().Fill({.left = 44, .right = 130}).Add<ColorSwitcher>(Tone::AccentText, Tone::Text);

    Node& mark = Shape(_button->Face(), "Mark", Sprite::Rounded(36), Tone::Wash(Tone::Accent)).GetNode();
    // First among its siblings, so that the wash is drawn behind the title.
    mark.Fill(Insets::Symmetric(0, 6)).SetAsFirstSibling();
    Icon(mark, "check", 64, Tone::AccentText).GetNode().Place(Anchor::Right, {64, 64}, {-40, 0});
    _activeSwitcher = GetNode().Add<ActiveSwitcher>(std::vector<Ref<Node>>{mark});
}

void CategoriesWindow::Build()
{
    constexpr float HeaderHeight = 200;
    _windowContent = DialogCard(Content(), "Dialog", MAX_HEIGHT);
    Text(*_windowContent, "Title", "categories_window_title", Type::Title.Sized(70).Left())
        .GetNode()
        .DockTop(HeaderHeight, {.left = 80, .top = 10, .right = 170});
    IconButton& close = Round(*_windowContent, "Close", "close", {.glyph = Tone::SoftText, .bare = true});
    close.GetNode().Place(Anchor::TopRight, {TapSize, TapSize}, {-40, -50});
    SetBackButton(close);

    // BuildEntries reads these margins back, so a change to them also changes the window's height.
    Node& view = _windowContent->AddChild<Mask>("List").GetNode().Fill({36, HeaderHeight, 36, 44});
    _scrollRect = view.Add<ScrollView>(ScrollView::Settings{.edgeFade = EdgeFade})
                      .SetContent(view.AddChild("Entries").DockTop(0));
}

} // namespace pelmora
