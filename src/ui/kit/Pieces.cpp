/*
 * Builds the display pieces from a few primitives: Shape adds an image and paints it, Picture adds
 * one of a fixed size, and the compound pieces stack these. Children go in from back to front, so
 * the order of the calls decides what covers what. Decoration that must not take a place among
 * laid-out siblings passes through Floating, while Fix states the size that a layout should use.
 * Pieces with several parts return the ones that a caller may want to change later.
 */
#include "ui/kit/Pieces.h"

#include "engine/canvas/input/HitArea.h"
#include "ui/theme/switchers/ThemeColorSwitcher.h"

namespace pelmora::kit
{

void Paint(Graphic& graphic, ThemedColor tone)
{
    // An existing switcher is updated even for a fixed tone; setting only the graphic's colour
    // would leave the old pair in the switcher. Without one, a switcher is added only if the two
    // themes differ.
    if (auto* switcher = graphic.GetNode().Get<ThemeColorSwitcher>())
        switcher->SetColors(tone);
    else if (tone.light == tone.dark)
        graphic.SetColor(tone.light);
    else
        graphic.GetNode().Add<ThemeColorSwitcher>(tone);
}

Node& Floating(Node& node)
{
    node.Ensure<LayoutItem>().SetIgnored();
    return node;
}

Node& Fix(Node& node, std::optional<float> width, std::optional<float> height)
{
    node.Ensure<LayoutItem>().SetWidth(width).SetHeight(height);
    return node;
}

Node& Flex(Node& node)
{
    node.Ensure<LayoutItem>().SetFlex(1);
    return node;
}

Image& Shape(Node& parent, std::string name, Sprite sprite, ThemedColor tone)
{
    Image& image = parent.AddChild<Image>(std::move(name), std::move(sprite));
    Paint(image, tone);
    return image;
}

Image& Icon(Node& parent, std::string icon, float size, ThemedColor tone)
{
    Image& image = Picture(parent, "Icon", Sprite::Icon(std::move(icon)), {size, size});
    Paint(image, tone);
    return image;
}

Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 size)
{
    Image& image = parent.AddChild<Image>(std::move(name), std::move(sprite));
    // The size is given twice: Place serves a parent without a layout, Fix a parent that has one.
    Fix(image.GetNode().Place(Anchor::Center, size), size.x, size.y);
    return image;
}

Image& DropShadow(Node& parent, float radius, ThemedColor tone)
{
    Image& shadow = Shape(parent, "Shadow", Sprite::Shadow(radius, 22), tone);
    // The larger top inset and the negative bottom one shift the shadow down, so that it shows 9
    // units below the parent's edge.
    Floating(shadow.GetNode()).Fill({.left = 2, .top = 12, .right = 2, .bottom = -9});
    return shadow;
}

Node& Card(Node& parent, std::string name, float radius, ThemedColor tone)
{
    Node& card = parent.AddChild(std::move(name));
    DropShadow(card, radius);
    // Must remain the last child of a new card, under this name: AddRow recognises a group's first
    // row by it, and FramedPhoto looks it up.
    Floating(Shape(card, "Surface", Sprite::Rounded(radius), tone).GetNode());
    return card;
}

Image& Backdrop(Node& parent, ThemedColor tone)
{
    Image& backdrop = Shape(parent, "Backdrop", {}, tone);
    backdrop.GetNode().Add<HitArea>();
    return backdrop;
}

Node& Row(Node& parent, std::string name, StackSettings settings)
{
    return parent.AddChild<HorizontalLayout>(std::move(name), settings).GetNode();
}

Node& Column(Node& parent, std::string name, StackSettings settings)
{
    return parent.AddChild<VerticalLayout>(std::move(name), settings).GetNode();
}

Node& Gap(Node& stack, float size)
{
    // The size goes along the stack's direction, with 0 across it. Any stack without a
    // HorizontalLayout is treated as a column.
    return stack.Get<HorizontalLayout>() ? Fix(stack.AddChild("Gap"), size, 0) : Fix(stack.AddChild("Gap"), 0, size);
}

Node& Divider(Node& column)
{
    Node& divider = Fix(column.AddChild("Divider"), {}, 3);
    Shape(divider, "Line", {}, Tone::Line).GetNode().Fill(Insets::Symmetric(Margin, 0));
    return divider;
}

Photo FramedPhoto(Node& parent, std::string name, float border, ThemedColor frame, float radius)
{
    Node& card = Card(parent, std::move(name), radius, frame);
    Node& window = card.AddChild("Window").Fill(Insets::All(border));
    // Lies under the image, so a plain area shows wherever the image doesn't cover it. Taking the
    // border off the radius keeps the corners concentric: 44 - 12 = 32 by default.
    Shape(window, "Blank", Sprite::Rounded(radius - border), Tone::Line);
    return {card, *card.Find("Surface")->Get<Image>(),
            window.AddChild<RawImage>("Image", RawImage::Fit::Cover, radius - border)};
}

Tag Chip(Node& parent, std::string name, const Words& words, const TagLook& look)
{
    const bool hasSymbol = look.symbol != Sprite();
    const float side = look.height * 0.36f;
    // At the default height of 84 the side padding is 30.24, halved to 15.12 on the left when a
    // symbol stands there, and the spacing is 10.08.
    Node& chip = Row(parent, std::move(name),
                     {.spacing = look.height * 0.12f, .padding = {.left = hasSymbol ? side / 2 : side, .right = side}});
    Fix(chip.Place(Anchor::Center, {0, look.height}), {}, look.height).Add<SizeFitter>(SizeFitter::Axes::Width);

    Image& surface = Shape(chip, "Surface", Sprite::Pill(), look.surface);
    Floating(surface.GetNode());
    Image& symbol = Picture(chip, "Symbol", look.symbol, Vec2{1, 1} * look.height * 0.66f);
    Paint(symbol, look.symbolTone);
    // The symbol's node exists even when there is none to show, so the reference in the returned
    // Tag is valid either way.
    symbol.GetNode().SetActive(hasSymbol);
    return {chip, surface, symbol, Text(chip, "Label", words, Type::Strong.Sized(look.height / 2).Tinted(look.text))};
}

Node& NewDot(Node& parent, std::string name)
{
    Node& dot = Shape(parent, std::move(name), Sprite::Pill(), Tone::Heart).GetNode();
    // With the pivot at its centre, the dot straddles the corner instead of lying inside it.
    return Floating(dot).Place(Anchor::TopRight, {28, 28}).SetPivot(Anchor::Center);
}

Label& CountBadge(Node& parent, std::string name, ThemedColor tone)
{
    Node& disc = Shape(parent, std::move(name), Sprite::Pill(), tone).GetNode();
    Floating(disc).Place(Anchor::TopRight, {66, 66}, {-14, -14}).SetPivot(Anchor::Center);
    Label& count = Text(disc, "Count", {}, Type::Strong.Sized(40).Tinted(Tone::White));
    count.GetNode().Fill(Insets::Symmetric(6, 0));
    return count;
}

Node& Meter(Node& parent, std::string name, ThemedColor fill, ThemedColor track)
{
    Node& meter = Shape(parent, std::move(name), Sprite::Pill(), track).GetNode();
    Node& bar = Shape(meter, "Fill", Sprite::Pill(), fill).GetNode();
    // Sets the anchors from the start, so a meter that is never given a value shows as empty.
    SetMeter(bar, 0);
    return bar;
}

void SetMeter(Node& fill, float fraction)
{
    // Written so that 0 / 0 reads as empty.
    const bool started = fraction > 0;
    // The fill's right edge is an anchor in its track, so it follows the track's width: 0.25
    // covers a quarter, and 1.5 is clamped to the whole. Zero, a negative value or NaN hides the
    // fill.
    fill.SetAnchors({0, 0}, {started ? Clamp01(fraction) : 0, 1}).SetActive(started);
}

Image& Medallion(Node& parent, Sprite symbol, ThemedColor tone, bool tintSymbol, float size)
{
    struct Sparkle
    {
        // Place and size are fractions of the medallion's size. At 340 the first sparkle is
        // centred at {-204, 88.4} and is 54.4 across, which puts its centre outside the circle of
        // radius 170.
        Vec2 place;
        float size;
        ThemedColor tone;
    };
    const Sparkle sparkles[]{{{-0.60f, 0.26f}, 0.16f, Tone::Gold},
                             {{0.58f, 0.34f}, 0.11f, tone},
                             {{0.63f, -0.17f}, 0.14f, Tone::Gold},
                             {{-0.56f, -0.27f}, 0.09f, tone}};

    Node& medallion = Shape(parent, "Medallion", Sprite::Pill(), Tone::Faded(tone, 0.09f)).GetNode();
    Fix(medallion.Place(Anchor::Center, {size, size}), size, size);
    // The inset leaves a ring of the fainter tone around the disc: 25.5 units wide at a size of
    // 340.
    Shape(medallion, "Disc", Sprite::Pill(), Tone::Wash(tone)).GetNode().Fill(Insets::All(size * 0.075f));
    for (const Sparkle& sparkle : sparkles)
    {
        Shape(medallion, "Sparkle", Sprite::Art("sparkle"), sparkle.tone)
            .GetNode()
            .Place(Anchor::Center, Vec2{size, size} * sparkle.size, sparkle.place * size);
    }

    Image& image = Picture(medallion, "Symbol", std::move(symbol), Vec2{size, size} * 0.54f);
    // Without the flag the symbol keeps its own colours, as an emoji or art needs.
    if (tintSymbol)
        Paint(image, tone);
    return image;
}

Node& EmptyState(Node& parent, std::string name, std::string emoji, const Words& title, const Words& text)
{
    Node& column = Column(parent, std::move(name), {.spacing = 24, .stretch = true});
    column.Place(Anchor::Center, {MessageWidth, 0}).Add<SizeFitter>(SizeFitter::Axes::Height);
    constexpr float MedallionSize = 300;
    Medallion(column, Sprite::Emoji(std::move(emoji)), Tone::Accent, false, MedallionSize);
    Text(column, "Title", title, Type::Heading.Wrapped());
    // An empty text still gets its "Text" node, but an inactive one.
    Text(column, "Text", text, Type::Body).GetNode().SetActive(!text.IsEmpty());
    return column;
}

} // namespace pelmora::kit
