/*
 * Draws the banners' common card in layers: a gradient surface, clipped bubbles, then a column of
 * words that leaves room on the right. The constructor makes what each banner has; `Action` adds a
 * pill below the words, and `Preview` or `Illustration` fills the right side. `Load` comes later,
 * with the loader that `Preview` returned.
 */
#include "menu/banners/BannerCard.h"

#include "engine/canvas/graphics/Mask.h"
#include "ui/effects/GradientEffects.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr float Radius = 56;
constexpr float Padding = 52;
constexpr Vec2 FrameSize{400, 280};
constexpr float FrameBorder = 12;

void AddBubbles(Node& card)
{
    // The bubbles reach past the card's edges. The mask has the card's own radius, so they are cut
    // along its rounded corners.
    Node& bubbles = card.AddChild<Mask>("Bubbles", Radius).GetNode();
    const auto add = [&bubbles](Vec2 corner, float size, Vec2 offset) {
        Node& bubble = Shape(bubbles, "Bubble", Sprite::Pill(), Tone::Faded(Tone::White, 0.09f)).GetNode();
        bubble.Place(corner, {size, size}, offset);
    };
    add(Anchor::TopRight, 520, {130, 230});
    add(Anchor::BottomRight, 320, {-290, -190});
}

} // namespace

BannerCard::BannerCard(Node& parent, const Look& look)
    : _card(parent.AddChild("Card").DockTop(Height, Insets::Symmetric(Margin, 0))), _ink(look.left)
{
    Shape(_card, "Surface", Sprite::Rounded(Radius), Tone::White)
        .GetNode()
        .Add<HorizontalGradientEffect>(look.left.light, look.right.light);
    AddBubbles(_card);

    _column = &kit::Column(_card, "Words", {.spacing = 6, .align = Anchor::Left, .stretch = true});
    // The right inset is 400 + 52 + 24 = 476: the picture's width, its padding and a gap of 24, so
    // the text wraps before it reaches the picture.
    _column->Fill({.left = Padding, .top = Margin, .right = FrameSize.x + Padding + 24, .bottom = Margin});
    _title = &kit::Text(*_column, "Title", look.title, Type::Title.Sized(64).Left().Tinted(Tone::White));
    _text = &kit::Text(*_column, "Text", look.text, Type::Caption.Sized(40).Left().Wrapped().Tinted(Tone::White));
}

void BannerCard::Action(const kit::Words& words)
{
    constexpr float ActionHeight = 100;

    Gap(*_column, 22);
    Node& row = Fix(Row(*_column, "Action", {.align = Anchor::Left}), {}, ActionHeight);
    // `_ink` is the card's left colour, so the words on the white pill match the side they stand
    // on.
    const Tag pill = Chip(row, "Pill", words, {.surface = Tone::White, .text = _ink, .height = ActionHeight});
    pill.node.Get<HorizontalLayout>()->SetPadding(Insets::Symmetric(64, 0));
    pill.label.SetStyle(Type::Strong.Sized(44).style);
}

Node& BannerCard::Frame()
{
    // The radius is 6 larger here and 6 smaller in `Preview`. The difference of 12 equals the
    // border, which keeps the outer and inner corners concentric.
    Node& frame = Card(_card, "Frame", CardRadius + FrameBorder / 2, Tone::White);
    // The pivot goes to the centre before the turn, so the frame tilts in place instead of
    // swinging about another point.
    frame.Place(Anchor::Right, FrameSize, {-Padding + 8, 0}).SetPivotInPlace(Anchor::Center).SetRotation(-4);
    return frame.AddChild("Window").Fill(Insets::All(FrameBorder));
}

PreviewLoader& BannerCard::Preview(std::string emoji)
{
    constexpr float WindowRadius = CardRadius - FrameBorder / 2;

    Node& window = Frame();
    Shape(window, "Blank", Sprite::Rounded(WindowRadius), Tone::Faded(_ink, 0.14f));
    Picture(window, "Fallback", Sprite::Emoji(std::move(emoji)), {150, 150}).GetNode().SetActive(false);
    return window.AddChild<RawImage>("Image", RawImage::Fit::Cover, WindowRadius).GetNode().Add<PreviewLoader>();
}

void BannerCard::Load(PreviewLoader& preview, PreviewLoader::Kind kind, std::string key)
{
    // The emoji is found by its name beside the image, so the loader has to come from `Preview`
    // and the name has to match the one given there. It stays hidden during loading and shows only
    // on failure.
    Node& fallback = preview.GetNode().Parent()->Find("Fallback")->SetActive(false);
    preview.Load(kind, std::move(key), [&preview, &fallback](bool isShown) {
        fallback.SetActive(!isShown);
        if (!isShown)
            preview.Release();
    });
}

void BannerCard::Illustration(std::string main, std::string aside)
{
    Node& art = _card.AddChild("Art").Place(Anchor::Right, FrameSize, {-Padding, 0});
    Picture(art, "Aside", Sprite::Emoji(std::move(aside)), {170, 170})
        .GetNode()
        .SetPosition({-105, 55})
        .SetRotation(12);
    Picture(art, "Main", Sprite::Emoji(std::move(main)), {250, 250}).GetNode().SetPosition({50, -10}).SetRotation(-8);
    Picture(art, "Sparkle", Sprite::Art("sparkle"), {56, 56}).GetNode().SetPosition({-140, -95});
    Picture(art, "Sparkle", Sprite::Art("sparkle"), {40, 40}).GetNode().SetPosition({185, 130});
}

} // namespace pelmora
