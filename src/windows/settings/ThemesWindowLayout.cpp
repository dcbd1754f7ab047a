/*
 * Draws the theme picker: three panels, each with a miniature screen made of rounded shapes and a
 * name below it. A Shade chooses the light or the dark colour of each tone, and the miniatures
 * keep it while previews change the theme around them. The automatic theme shows both by laying a
 * masked second miniature over the first.
 */
#include "engine/canvas/graphics/Mask.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ColorSwitcher.h"
#include "windows/settings/ChoicePanel.h"
#include "windows/settings/ThemesWindow.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr Vec2 MiniatureSize{184, 300};
constexpr float MiniatureRadius = 28;

/// Which of a tone's two colours to show, whatever the theme in force.
using Shade = Color ThemedColor::*;

/// The library, tiny, in one theme.
void BuildMiniature(Node& parent, Shade shade)
{
    const auto add = [shade](Node& under, ThemedColor tone, float radius) -> Node& {
        return Shape(under, "Shape", Sprite::Rounded(radius), Tone::Fixed(tone.*shade)).GetNode();
    };
    // Anchored to the right so that a copy inside the mask lines up with the full one. The mask is
    // 92 wide at the right edge, so a screen of 184 starts 92 to the left of it and only its right
    // half shows.
    Node& screen = add(parent, Tone::Background, MiniatureRadius).Place(Anchor::Right, MiniatureSize);
    add(screen, Tone::Text, 7).Place(Anchor::TopLeft, {70, 14}, {18, -26});
    add(screen, Tone::Accent, 14).Place(Anchor::Top, {148, 62}, {0, -58});
    // Cells 70 wide, centred 39 to either side, leave a gap of 8 and span 148, the width of the
    // bar above. The rows are 78 apart, which gives the same gap of 8.
    for (const Vec2 cell : {Vec2{-39, -132}, Vec2{39, -132}, Vec2{-39, -210}, Vec2{39, -210}})
        add(screen, Tone::Muted, 14).Place(Anchor::Top, {70, 70}, cell);
}

void BuildTheme(Node& panel, const char* nameKey, Shade left, Shade right)
{
    Node& miniature = Fix(panel, 246, 440).AddChild("Miniature").Place(Anchor::Top, MiniatureSize, {0, -30});
    BuildMiniature(miniature, left);
    // The light and dark panels pass the same shade twice and need no second drawing.
    if (right != left)
        BuildMiniature(miniature.AddChild<Mask>("Half").GetNode().DockRight(MiniatureSize.x / 2), right);
    // Added last, so that the outline lies over both halves.
    Shape(miniature, "Edge", Sprite::Outline(MiniatureRadius, 4), Tone::Muted);

    Label& name = kit::Text(panel, "Name", nameKey, Type::Strong.Sized(42));
    name.GetNode()
        .DockBottom(100, {.left = 16, .right = 16, .bottom = 8})
        .Add<ColorSwitcher>(Tone::AccentText, Tone::Text);
}

} // namespace

void ThemesWindow::Build()
{
    constexpr Shade Light = &ThemedColor::light;
    constexpr Shade Dark = &ThemedColor::dark;

    Dialog dialog(
        *this,
        {.emoji = "🎨", .tone = Tone::Flame, .title = "settings_appearance", .text = "themes_window_description"});
    // Three panels of 246 with two gaps of 21 take 780 across.
    Node& row = Row(dialog.Body(), "Themes", {.spacing = 21, .padding = {.top = 12}});
    // The order of these calls must match the values of ThemeMode, because a panel's position is
    // cast to a mode: this one is 0, light is 1 and dark is 2.
    BuildTheme(AddPanel(row, "Theme.Auto").GetNode(), "settings_appearance_auto", Light, Dark);
    BuildTheme(AddPanel(row, "Theme.Light").GetNode(), "settings_appearance_light", Light, Light);
    BuildTheme(AddPanel(row, "Theme.Dark").GetNode(), "settings_appearance_dark", Dark, Dark);
    dialog.Primary("Apply", "settings_apply").OnTap(this, &ThemesWindow::OnClickApply);
    dialog.CloseButton();
}

} // namespace pelmora
