/*
 * Builds settings rows inside a card. A group must come from RowGroup, whose card and vertical
 * layout the rows rely on; each row then gets a fixed height, a separator unless it is the first,
 * and the same tile and title. What follows the title differs: a value and a chevron inside a tap
 * button, or a switch that listens to the row's Toggle.
 */
#include "ui/kit/Rows.h"

#include "engine/tween/Animate.h"
#include "ui/audio/AudioPlayer.h"

namespace pelmora::kit
{

namespace
{

constexpr float RowHeight = 168;
constexpr float TileSize = 96;
// The "on" knob ends 72 - 28 - 35 = 9 units from the end of the 144 wide track, the same gap that
// its 70 units leave above and below in a height of 88.
constexpr float KnobTravel = 28;

/// The track and the knob that show a toggle's state.
class SwitchLook : public Component
{
public:
    explicit SwitchLook(Toggle& toggle) : _toggle(toggle) {}

protected:
    void OnCreated() override
    {
        Shape(Fix(GetNode(), 144, 88), "Off", Sprite::Pill(), Tone::Muted);
        _on = Shape(GetNode(), "On", Sprite::Pill(), Tone::Accent);
        _knob = Shape(GetNode(), "Knob", Sprite::Pill(), Tone::White).GetNode().Place(Anchor::Center, {70, 70});
        _toggle->OnStateChanged.Subscribe(this, &SwitchLook::Show);
        // The subscription reports only later changes, so the present state is shown by hand.
        Show(_toggle->IsOn());
    }

    // From here on a change slides; a state set before the start appears at once.
    void OnStart() override { _seen = true; }

private:
    void Show(bool on)
    {
        constexpr float Duration = 0.16f;
        // A quick second flip must not leave two tweens moving the same knob.
        _slide.Kill();
        _slide = Sequence(this)
                     .Append(Animate::MoveX(*_knob, on ? KnobTravel : -KnobTravel, Duration))
                     .Join(Animate::Fade(*_on, on ? 1 : 0, Duration));
        // Completing jumps to the end values, so a switch that is not active is already right when
        // it appears.
        if (!_seen || !IsActiveAndEnabled())
            _slide.Complete();
    }

    Ref<Toggle> _toggle;
    Ref<Image> _on;
    Ref<Node> _knob;
    Tween _slide;
    bool _seen = false;
};

Node& AddRow(Node& group, std::string name)
{
    // Read before the new row is added, which would itself become the last child. The group must
    // not be empty, as back() needs a child.
    const bool first = group.Children().back()->Name() == "Surface";
    Node& row = Fix(group.AddChild(std::move(name)), {}, RowHeight);
    if (!first)
        Shape(row, "Line", {}, Tone::Line).GetNode().DockTop(3, {.left = TileSize + 2 * Margin, .right = Margin});
    return row;
}

Node& AddContent(Node& face, const RowLook& look)
{
    Node& content = Row(face, "Content", {.spacing = Margin, .padding = Insets::Symmetric(Margin, 0)});
    Node& tile = Shape(content, "Tile", Sprite::Rounded(30), Tone::Wash(look.tone)).GetNode();
    Icon(Fix(tile, TileSize, TileSize), look.icon, 58, look.tone);
    // The flexible title takes the spare width and so pushes what is added after it to the right
    // end.
    Flex(Text(content, "Title", look.title, Type::Strong.Weighted(FontWeight::SemiBold).Left()).GetNode());
    return content;
}

} // namespace

Node& RowGroup(Node& column, std::string name)
{
    Node& group = Card(column, std::move(name));
    group.Add<VerticalLayout>(StackSettings{.stretch = true});
    return group;
}

LinkRow SettingsRow(Node& group, std::string name, const RowLook& look)
{
    auto& button = AddRow(group, std::move(name)).Add<TapButton>(0.98f);
    Node& content = AddContent(button.Face(), look);
    Node& trail = Row(content, "Trail", {.spacing = 4});
    Label& value = Text(trail, "Value", {}, Type::Caption.Sized(44).Right());
    Icon(trail, "chevron_right", 64, Tone::SoftText);
    // Relies on the name that AddContent gives the title.
    return {button, *content.Find("Title")->Get<Label>(), value};
}

Toggle& SwitchRow(Node& group, std::string name, const RowLook& look)
{
    Node& row = AddRow(group, std::move(name));
    Toggle& toggle = row.Add<Toggle>();
    row.Add<AudioPlayer>();
    AddContent(row, look).AddChild<SwitchLook>("Switch", toggle);
    return toggle;
}

} // namespace pelmora::kit
