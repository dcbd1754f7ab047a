/*
 * Lays out the full-screen house ad: a gradient backdrop, then inside the safe area a centred
 * emblem, the words, a footer and a top bar. Everything specific to one ad comes from the
 * creative, and the clip length decides whether the footer also gets a status line and a meter.
 * The nodes that the rest of the class needs later are kept in members.
 */
#include "services/ads/house/FullScreenAd.h"

#include "services/ads/house/HouseCreative.h"
#include "ui/effects/GradientEffects.h"
#include "ui/kit/Emblem.h"
#include "ui/kit/Page.h"

namespace pelmora
{

using namespace kit;

void FullScreenAd::Build()
{
    constexpr ThemedColor Veil = Tone::Faded(Tone::Ink, 0.28f);

    // The gradient takes the light variant of both tones, so it does not follow the theme.
    Backdrop(GetNode(), Tone::White)
        .GetNode()
        .Add<VerticalGradientEffect>(_creative.tone.light, _creative.secondTone.light);
    Node& safe = SafeContent(GetNode());

    Node& emblem = safe.AddChild("Emblem").Place(Anchor::Center, {900, 900}, {0, 380});
    _glass = Emblem(emblem);
    Node& badge = Card(emblem, "Badge", 120, Tone::White).Place(Anchor::Center, {240, 240}, {-330, -290});
    Picture(badge, "Symbol", Sprite::Emoji(_creative.emoji), {150, 150});

    Node& words = Column(safe, "Words", {.spacing = 20}).Place(Anchor::Center, {1040, 460}, {0, -380});
    kit::Text(words, "AdTitle", _creative.titleKey, Type::Display.Sized(86).Tinted(Tone::White).Wrapped());
    Fix(kit::Text(words, "AdText", _creative.textKey, Type::Body.Sized(54).Tinted(Tone::White)).GetNode(), ButtonWidth,
        {});

    Node& footer = safe.AddChild("Footer").Place(Anchor::Bottom, {ButtonWidth, 270}, {0, 190});
    _continue = Pill(footer, "Continue", "common_continue", {.style = ButtonStyle::Light})
                    .OnTap(this, &FullScreenAd::Close)
                    .GetNode();
    _continue->Place(Anchor::Center, {ButtonWidth, ButtonHeight}, {0, -60});
    // A still ad has a clip length of zero and skips this, which leaves `_status` and `_meter`
    // null; code that uses them must allow for that.
    if (_clipSeconds > 0)
        BuildClipStatus(footer);

    Node& top = Row(safe, "Top", {.align = Anchor::Left}).DockTop(TopBarHeight, {.left = Margin, .right = Margin});
    Chip(top, "AdMark", "house_ad_mark", {.surface = Veil, .text = Tone::White});
    // The empty flexible node takes up the spare width and so pushes the close button to the far
    // end of the row.
    Flex(top.AddChild("Room"));
    Round(top, "Close", "close", {.surface = Tone::White, .glyph = Tone::Ink}).OnTap(this, &FullScreenAd::Close);
}

void FullScreenAd::BuildClipStatus(Node& footer)
{
    _status = kit::Text(footer, "AdStatus", {}, Type::Strong.Tinted(Tone::White));
    _status->GetNode().DockTop(80);
    Node& track = footer.AddChild("Track").Place(Anchor::Center, {ButtonWidth, 24}, {0, -10});
    _meter = Meter(track, "Progress", Tone::Gold, Tone::Faded(Tone::White, 0.3f));
}

} // namespace pelmora
