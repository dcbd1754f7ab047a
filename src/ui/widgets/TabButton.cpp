/*
 * Builds a tab in one of two looks: pill, icon and caption when an icon is named, otherwise a
 * title alone. A text tab leaves `_icon` null, and the later methods tell the looks apart by that.
 * Selecting and pressing both end in `ApplyColors`, which combines the active flag with the press.
 */
#include "ui/widgets/TabButton.h"

namespace pelmora
{

void TabButton::OnCreated()
{
    // Both builders add to the face, so the base has to be created first.
    TapButton::OnCreated();
    _look.icon.empty() ? BuildTextTab() : BuildBarTab();
    OnPressedChanged.Subscribe(this, &TabButton::ApplyColors);
    ApplyColors(false);
}

void TabButton::BuildBarTab()
{
    Node& pill = Face().AddChild("Pill").Place(Anchor::Center, {160, 92}, {0, 28});
    _highlight = kit::Shape(pill, "Highlight", Sprite::Pill(), kit::Tone::Wash(kit::Tone::Accent)).GetNode();
    _icon = kit::Icon(pill, _look.icon, 68);
    _buttonTitle = kit::Text(Face(), "Label", _look.title, kit::Type::Caption.Sized(34));
    _buttonTitle->GetNode().SetAnchors(Anchor::Left, Anchor::Right).SetSizeDelta({-TitleGap, 52}).SetY(-48);
}

void TabButton::BuildTextTab()
{
    // The face takes part in the layout here, so that the tab is as wide as its title.
    kit::Fix(GetNode(), {}, kit::TapSize).Add<HorizontalLayout>(StackSettings{.stretch = true});
    Face().Get<LayoutItem>()->SetIgnored(false);
    Face().Add<HorizontalLayout>(StackSettings{.padding = Insets::Symmetric(24, 0)});
    _buttonTitle = kit::Text(Face(), "Label", _look.title, kit::Type::Strong.Sized(48));
}

Node& TabButton::BadgeHolder() const
{
    return _icon ? _icon->GetNode() : _buttonTitle->GetNode();
}

void TabButton::SetActiveTab(bool active)
{
    _activeTab = active;
    UpdateState();
}

void TabButton::UpdateState()
{
    ApplyColors(false);
    // Becoming active takes the badge away; leaving the tab does not touch it.
    if (_activeTab && _badge)
        _badge->DisableBadge();
}

void TabButton::ApplyColors(bool pressed)
{
    const ThemedColor open = _icon ? kit::Tone::AccentText : kit::Tone::Text;
    const ThemedColor resting = _activeTab ? open : kit::Tone::SoftText;
    // A press recolours the title alone, while the icon and the highlight follow the active flag.
    kit::Paint(*_buttonTitle, pressed ? kit::Tone::AccentText : resting);
    if (!_icon)
        return;
    kit::Paint(*_icon, resting);
    _highlight->SetActive(_activeTab);
}

} // namespace pelmora
