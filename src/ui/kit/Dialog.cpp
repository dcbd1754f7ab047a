/*
 * Assembles a dialog card inside a window's content. The constructor stacks medallion, title and
 * text, and later calls add buttons below or slip a preview in above the title. Buttons join the
 * card in the order of the calls, so ask for them in the order in which they should appear. The
 * card's height is fitted to its content, while WidthLimit adjusts its width whenever it is
 * resized.
 */
#include "ui/kit/Dialog.h"

#include "ui/windows/BaseWindow.h"

namespace pelmora::kit
{

namespace
{

constexpr float SideMargin = 92;
constexpr float WidestCard = 1700;
constexpr Insets CardPadding{.left = 80, .top = 76, .right = 80, .bottom = 72};
constexpr Vec2 PreviewSize{690, 460};

// The first look that is set wins, emoji before art before icon. With none set the result is null,
// and the dialog has no medallion.
Image* AddMedallion(Node& card, const DialogLook& look)
{
    if (!look.emoji.empty())
        return &Medallion(card, Sprite::Emoji(look.emoji), look.tone);
    if (!look.art.empty())
        return &Medallion(card, Sprite::Art(look.art), look.tone);
    if (!look.icon.empty())
        return &Medallion(card, Sprite::Icon(look.icon), look.tone, true);
    return nullptr;
}

/// Lets a card that spans its parent grow no wider than `WidestCard`.
class WidthLimit : public Component
{
protected:
    void OnResized() override
    {
        Node& card = GetNode();
        // The card is anchored to both sides, so its width is the parent's plus SizeDelta, and
        // taking SizeDelta away gives the parent's width. A room of 1600 keeps the margins at 184
        // in total; one of 2000 raises them to 300, for a card of 1700.
        const float room = card.Width() - card.SizeDelta().x;
        const float margins = std::max(2 * SideMargin, room - WidestCard);
        // Setting the size may lead back into this method; the second pass finds the same margins
        // and stops.
        if (card.SizeDelta().x != -margins)
            card.SetSizeDelta({-margins, card.SizeDelta().y});
    }
};

} // namespace

Node& DialogCard(Node& parent, std::string name, float height)
{
    Node& card = Card(parent, std::move(name), DialogRadius);
    card.SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot(Anchor::Center).SetSizeDelta({-2 * SideMargin, height});
    card.Add<WidthLimit>();
    return card;
}

Dialog::Dialog(BaseWindow& window, const DialogLook& look)
    : _window(window), _card(DialogCard(window.Content(), "Dialog"))
{
    _card.Add<VerticalLayout>(StackSettings{.spacing = 26, .padding = CardPadding, .stretch = true});
    _card.Add<SizeFitter>(SizeFitter::Axes::Height);

    _symbol = AddMedallion(_card, look);
    _title = &kit::Text(_card, "Title", look.title, Type::Title.Sized(70).Wrapped());
    _text = &kit::Text(_card, "Text", look.text, Type::Body);
}

Photo Dialog::Preview(ThemedColor frame)
{
    // The slot takes over the title's index, which moves the title down and leaves the preview
    // between medallion and title.
    const int index = _title->GetNode().SiblingIndex();
    Node& slot = Fix(_card.AddChild("PreviewSlot"), PreviewSize.x, PreviewSize.y + 64).SetSiblingIndex(index);
    const Photo photo = FramedPhoto(slot, "Preview", 12, frame);
    // The slot is 64 taller than the preview, and these insets use that up as 48 above and 16
    // below.
    photo.node.Fill({.top = 48, .bottom = 16});
    return photo;
}

PillButton& Dialog::Action(std::string name, Words words, PillLook look)
{
    // The exchange returns the old flag, so the extra gap goes in before the first action only.
    if (!std::exchange(_hasActions, true))
        Gap(_card, 4);
    return Pill(_card, std::move(name), std::move(words), std::move(look));
}

PillButton& Dialog::Primary(std::string name, Words words, std::string icon)
{
    return Action(std::move(name), std::move(words), {.icon = std::move(icon)});
}

PillButton& Dialog::Secondary(std::string name, Words words, std::string icon)
{
    return Action(std::move(name), std::move(words), {.style = ButtonStyle::Secondary, .icon = std::move(icon)});
}

PillButton& Dialog::Quiet(std::string name, Words words)
{
    return Action(std::move(name), std::move(words), {.style = ButtonStyle::Quiet, .size = {ButtonWidth, TapSize}});
}

IconButton& Dialog::CloseButton()
{
    IconButton& cross = Cross();
    // This is what sets it apart from Cross, which adds the same button without making it the
    // window's back button.
    _window.SetBackButton(cross);
    return cross;
}

IconButton& Dialog::Cross()
{
    IconButton& cross = Round(_card, "Close", "close", {.glyph = Tone::SoftText, .bare = true});
    Floating(cross.GetNode()).Place(Anchor::TopRight, {TapSize, TapSize}, {-18, -18});
    return cross;
}

} // namespace pelmora::kit
