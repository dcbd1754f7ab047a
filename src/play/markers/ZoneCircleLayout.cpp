/*
 * Builds the marker's nodes and dresses its ring. All that is drawn hangs under one child, so the
 * hint can scale it without changing the area that takes taps. The ring is two images, a dark edge
 * below and the coloured line above. Draw picks its size through SetRing, and Show its colour
 * through SetRingColor, so neither is set at creation.
 */
#include "play/markers/ZoneCircle.h"

#include "engine/canvas/graphics/Particles.h"
#include "play/markers/ZoneUtility.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

namespace
{

/// The dark rim that keeps a ring readable on any picture.
constexpr float EdgeWidth = 4;
constexpr float EdgeAlpha = 0.45f;

Particles& Twinkles(Node& parent)
{
    ParticleSettings settings{
        .sprites = {Sprite::Art("sparkle")},
        .colors = {Tone::White.light, Tone::White.light, Tone::Gold.light},
        .burst = 4,
        .rate = 9,
        .startRadius = 62,
        .lifetime = {0.7f, 1.1f},
        .size = {18, 36},
        .speed = {12, 40},
        .spin = {-90, 90},
        .endScale = 0.3f,
    };
    return parent.AddChild<Particles>("HintParticles", std::move(settings));
}

Node& EventBadge(Node& parent)
{
    // The same 327 as IdleRingSize, by which SetActiveEventItemPanel scales the badge; change both
    // together.
    Node& badge = parent.AddChild("EventItem").Place(Anchor::Center, {327, 327});
    Node& disc = badge.AddChild("Disc").Place(Anchor::TopRight, {150, 150}, {24, 24});
    Shape(disc, "Rim", Sprite::Pill(), Tone::White);
    Shape(disc, "Surface", Sprite::Pill(), Tone::Orchid).GetNode().Fill(Insets::All(10));
    Icon(disc, "card_giftcard", 88, Tone::White);
    return badge.SetActive(false);
}

} // namespace

void ZoneCircle::OnCreated()
{
    // Hidden by alpha instead of being deactivated, so that the marker can still be tapped.
    _canvasGroup = GetNode().Add<CanvasGroup>().SetAlpha(0);
    _look = GetNode().AddChild("Look").Fill();
    _ring = _look->AddChild("Ring");
    _lineEdge = _ring->AddChild<Image>("Edge");
    // Negative insets let the edge stand out by 4 units on every side of the line.
    _lineEdge->GetNode().Fill(Insets::All(-EdgeWidth));
    _lineRenderer = _ring->AddChild<Image>("Line");
    _completeParticleUI = Sparkles(*_look, "CompleteParticles", Tone::Gold.light, 150);
    _hintParticleUI = Twinkles(*_look);
    _winParticleUI = Sparkles(*_look, "WinParticles", Tone::Gold.light, 190);
    _eventItemPanel = EventBadge(*_look);
}

// The row indexes the table unchecked, so it must come from RowOf or be known to exist.
void ZoneCircle::SetRing(int row)
{
    const float size = ZoneUtility::CircleSizes[row];
    const float thickness = 11 + row * 0.5f;
    _ring->Place(Anchor::Center, {size, size});
    _lineRenderer->SetSprite(Sprite::Ring(thickness));
    // Wider by the rim on both sides: row 2 has a line of 12 and an edge of 20, leaving 4 to see
    // outside and 4 inside.
    _lineEdge->SetSprite(Sprite::Ring(thickness + 2 * EdgeWidth));
}

void ZoneCircle::SetRingColor(Color color)
{
    _lineRenderer->SetColor(color);
    // The edge fades with the line: an opaque colour gives it 0.45, a clear one 0, which is how
    // ShowHintParticles hides the whole ring.
    _lineEdge->SetColor(Tone::Ink.light.WithAlpha(EdgeAlpha * color.a));
}

} // namespace pelmora
