/*
 * Builds one of the two pictures from a meadow, shared scenery and five props that differ between
 * top and bottom. Everything hangs under one wrapper inside a mask, so scaling the wrapper
 * enlarges the scene, rings and hands together while the frame keeps its size. Rings are stored in
 * the order of the differences, which makes the index of a ring its zone id.
 */
#include "windows/tutorial/TutorialPicture.h"

#include "engine/canvas/graphics/Cutout.h"
#include "engine/canvas/graphics/Mask.h"
#include "play/tutorial/TapHand.h"
#include "play/tutorial/ZoomHand.h"
#include "ui/kit/Kit.h"
#include "windows/tutorial/TutorialZoneCircle.h"

#include <array>

namespace pelmora
{

using namespace kit;

namespace
{

// An emoji in a square of side `size`, centred at `position`.
struct Prop
{
    Vec2 position;
    float size;
    const char* emoji;
};

struct Difference
{
    Prop top;
    /// What the lower picture has in its place.
    const char* bottomEmoji;
};

constexpr Prop Scenery[] = {
    {{-280, 165}, 86, "🌞"}, {{-122, 52}, 140, "🏡"},  {{-272, 32}, 130, "🌳"},  {{40, 42}, 96, "🌲"},
    {{290, 40}, 112, "🌳"},  {{275, -78}, 76, "🐑"},   {{-300, -178}, 62, "🌷"}, {{-120, -190}, 54, "🌼"},
    {{70, -190}, 50, "🍄"},  {{-130, -100}, 70, "🐕"},
};

/// By zone id. The zoom page enlarges the second, which is therefore small and near the centre.
constexpr std::array<Difference, TutorialPicture::ZoneCount> Differences{{
    {{{-245, -92}, 84, "🐄"}, "🐖"},
    {{{72, -62}, 44, "🐞"}, "🐝"},
    {{{-30, 160}, 60, "🦋"}, "🐦"},
    {{{165, 125}, 92, "🎈"}, "🪁"},
    {{{205, -150}, 70, "🦆"}, "🐸"},
}};

// Added to the diameter, so the ring stands 21 clear of the prop on each side. The smallest prop,
// 44 wide, gets a ring of 86.
constexpr float RingClearance = 42;

void AddProp(Node& parent, const Prop& prop)
{
    const Vec2 size{prop.size, prop.size};
    Picture(parent, "Prop", Sprite::Emoji(prop.emoji), size).GetNode().SetPosition(prop.position);
}

} // namespace

void TutorialPicture::OnCreated()
{
    GetNode().Place(Anchor::Center, Size).Add<Mask>(24);
    zonesWrapper = GetNode().AddChild("Zones");
    Picture(*zonesWrapper, "Meadow", Sprite::Art("tutorial_meadow"), Size);
    for (const Prop& prop : Scenery)
        AddProp(*zonesWrapper, prop);

    for (const auto& [top, bottomEmoji] : Differences)
    {
        // Both pictures use the same place and size, so the emoji is the sole difference: zone 0
        // has a cow above and a pig below.
        AddProp(*zonesWrapper, {top.position, top.size, _isTop ? top.emoji : bottomEmoji});
        const float diameter = top.size + RingClearance;
        zones.push_back(zonesWrapper->AddChild("Zone")
                            .Place(Anchor::Center, {diameter, diameter}, top.position)
                            .Add<TutorialZoneCircle>());
    }

    // The order of children matters here: the shadow comes after the props and rings and so dims
    // them, while the hands are added later and stay bright above it.
    auto& shadow = zonesWrapper->AddChild<Cutout>("HintShadow", Tone::Scrim.light.WithAlpha(0.5f));
    hintShadow = shadow.GetNode().SetActive(false);
    hintShadowUnmask = hintShadow->AddChild("Unmask");
    shadow.AddHole(*hintShadowUnmask);

    tapHand = zonesWrapper->AddChild<TapHand>("TapHand");
    tapHand->GetNode().SetScale(0.7f);
    zoomHand = zonesWrapper->AddChild<ZoomHand>("ZoomHand");
    zoomHand->GetNode().SetScale(0.7f);
}

} // namespace pelmora
