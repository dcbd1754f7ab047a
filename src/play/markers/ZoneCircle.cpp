/*
 * Drives a difference's marker: its place, its ring and effects, and which taps are its own.
 * SetZone makes Draw follow the zone, so each later write of position or radius lays the marker
 * out again. Visibility is the canvas group's alpha alone; a hidden marker stays active and can be
 * tapped. Completion is a separate flag, which stops taps from reaching the rules. Despawning
 * undoes the state, the click handlers and the zone, ready for reuse.
 */
#include "play/markers/ZoneCircle.h"

#include "app/GameConstants.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Particles.h"
#include "engine/scene/Container.h"
#include "engine/tween/Animate.h"
#include "play/IGameplay.h"
#include "play/level/Zone.h"
#include "play/markers/ZoneExtentions.h"
#include "play/markers/ZoneUtility.h"

#include <limits>
#include <tuple>

namespace pelmora
{
namespace
{

constexpr int InitialPoolSize = 10;
/// The effects are drawn for a marker of 100 units.
constexpr float EffectScalePerUnit = 0.75f / 100;
/// The ring for which the event item's badge is drawn.
constexpr float IdleRingSize = 327;
constexpr Vec2 EventBadgeSpacing{9, -15};

// Finds the first table size less than 1 unit away, which absorbs rounding; a size that matches
// none falls back to row 0.
int RowOf(float markerSize)
{
    const auto& sizes = ZoneUtility::CircleSizes;
    const auto row = std::ranges::find_if(sizes, [markerSize](float size) { return std::abs(size - markerSize) < 1; });
    return row != sizes.end() ? static_cast<int>(row - sizes.begin()) : 0;
}

} // namespace

void ZoneCircle::Initialize(IGameplay& gameplay)
{
    GetNode().SetActive(true);
    OnClick.Subscribe(this, [this, rules = Ref<IGameplay>(gameplay)] {
        // Tested at each tap, so completing a marker needs no unsubscribing.
        if (rules && !_isCompleted)
            rules->Click(this);
    });
    gameplay.OnClicked.Subscribe(this, &ZoneCircle::StopHintAnimation);
}

void ZoneCircle::SetZone(std::shared_ptr<pelmora::Zone> zone)
{
    // Otherwise writes to the former zone would go on redrawing this marker.
    if (_zone)
        _zone->OnZoneUpdated.Unsubscribe(this);
    _zone = std::move(zone);
    if (!_zone)
        return;
    _zone->OnZoneUpdated.Subscribe(this, &ZoneCircle::Draw);
    // The comparison ends the mutual call: the pair stores the zone, finds it already here and
    // stops. That needs _zone to be assigned above. A null zone returns earlier and leaves the
    // pair's alone.
    if (_pair && _pair->Zone() != _zone)
        _pair->SetZone(_zone);
    Draw();
}

void ZoneCircle::Draw()
{
    // The diameter in field units, from the corrected radius in picture units.
    const float size = 2 * ZoneExtentions::CorrectRadius(_zone->Radius()) * GameConstants::CanvasScaleFactor;
    GetNode().Place(Anchor::Center, {size, size}, _zone->LocalPosition() * GameConstants::CanvasScaleFactor);
    GetNode().SetScale(1);
    _look->SetScale(1);
    // A marker of 200 units gets effects at scale 200 * 0.0075 = 1.5.
    for (const Ref<Particles>& effect : {_completeParticleUI, _hintParticleUI, _winParticleUI})
        effect->GetNode().SetScale(size * EffectScalePerUnit);
    SetRing(RowOf(size));
}

bool ZoneCircle::IsShown() const
{
    return _canvasGroup->Alpha() > 0;
}

void ZoneCircle::Complete(Color color)
{
    StopHintAnimation();
    _isCompleted = true;
    Show(color);
    // The old landing is killed before the scale is set, or it would go on writing to the ring.
    // This moves the ring, while the hint moves the whole look, so the two never share a scale.
    _landing.Kill();
    _landing = Animate::Scale(_ring->SetScale(1.35f), 1, 0.3f).SetEase(Ease::OutBack);
}

void ZoneCircle::Show(Color color)
{
    SetRingColor(color);
    _canvasGroup->SetAlpha(1);
    SetAsLastSibling();
}

void ZoneCircle::Hide()
{
    _canvasGroup->SetAlpha(0);
}

// Leaves the alpha alone: on a hidden marker nothing is seen until Show or ShowHintParticles is
// called.
void ZoneCircle::StartHintAnimation()
{
    StopHintAnimation();
    _isHintPlaying = true;
    _bounceSequence = Sequence(this);
    // One round takes 4 * 0.2 + 3 * 0.15 + 1.0 = 2.25 s: two quick bounces, then a rest at 0.9.
    for (const auto& [scale, pause] : {std::pair{1.2f, 0.15f}, {0.9f, 0.15f}, {1.2f, 0.15f}, {0.9f, 1.0f}})
        _bounceSequence.Append(Animate::Scale(*_look, scale, 0.2f)).AppendInterval(pause);
    _bounceSequence.SetLoops(Tween::Forever);
    _hintParticleUI->Play();
}

void ZoneCircle::StopHintAnimation()
{
    _bounceSequence.Complete();
    _hintParticleUI->Clear();
    _isHintPlaying = false;
}

void ZoneCircle::ShowHintParticles()
{
    // The group must be opaque for the particles to be seen, so the ring is hidden by its colour
    // instead. IsShown is true meanwhile.
    Show(Color::Clear());
    _hintParticleUI->Play();
}

Sequence ZoneCircle::PlayCompleteAnimation()
{
    // The sequence only triggers the effect and does not wait for the particles to fade.
    return Sequence(this).AppendCallback([this] { _completeParticleUI->Play(); });
}

Sequence ZoneCircle::PlayWinAnimation()
{
    return Sequence(this).AppendInterval(0.1f).AppendCallback([this] { _winParticleUI->Play(); });
}

void ZoneCircle::SetAsLastSibling()
{
    GetNode().SetAsLastSibling();
}

void ZoneCircle::SetActiveEventItemPanel(bool active)
{
    // Shrinks the badge with the ring and shifts it to suit: a ring of 327 gives scale 1 and no
    // shift, one of 163.5 gives 0.5 and a shift of (4.5, -7.5).
    const float scale = _ring->Width() / IdleRingSize;
    _eventItemPanel->SetActive(active).SetScale(scale).SetPosition(EventBadgeSpacing * (1 - scale));
}

void ZoneCircle::Reset()
{
    StopHintAnimation();
    // Completed rather than killed, so the ring ends at scale 1; Draw does not reset the ring's
    // own scale.
    _landing.Complete();
    _completeParticleUI->Clear();
    _winParticleUI->Clear();
    _isCompleted = false;
    Hide();
    SetActiveEventItemPanel(false);
}

bool ZoneCircle::Contains(Vec2 worldPoint) const
{
    if (Reach(worldPoint) > TapSlack)
        return false;
    // Only siblings compete, so rival markers must share a parent. Each one applies the same
    // order, so overlapping markers agree on a single taker.
    const auto takesItInstead = [&](const std::unique_ptr<Node>& sibling) {
        const ZoneCircle* other = sibling->Get<ZoneCircle>();
        return other && other != this && other->IsActiveAndEnabled() && other->Reach(worldPoint) <= TapSlack &&
               !Precedes(*other, worldPoint);
    };
    return std::ranges::none_of(GetNode().Parent()->Children(), takesItInstead);
}

float ZoneCircle::Reach(Vec2 worldPoint) const
{
    const Node& node = GetNode();
    const Transform toWorld = node.WorldTransform();
    // A marker scaled to nothing or without a size is infinitely far away, so it takes no tap and
    // wins none.
    if (!toWorld.IsInvertible() || node.Size().x <= 0)
        return std::numeric_limits<float>::infinity();
    // Measured in the marker's own space: with a size of 100, a point 58 from the centre gives 8,
    // within the slack, and one 70 away gives 20, beyond it.
    return (toWorld.Inverse().Apply(worldPoint) - node.LocalRect().Center()).Length() - node.Size().x / 2;
}

bool ZoneCircle::Precedes(const ZoneCircle& other, Vec2 worldPoint) const
{
    // A tap on a circle is that circle's, then an unfound marker's rather than a found one's, then the nearest's.
    const auto claim = [worldPoint](const ZoneCircle& marker) {
        const float reach = marker.Reach(worldPoint);
        // Compared from left to right, with false before true. A found marker at -3 beats an
        // unfound one at 5, as it holds the point; with the found one at 2 and the unfound at 9,
        // both are outside and the unfound wins.
        return std::tuple(reach > 0, marker._isCompleted, reach);
    };
    const auto mine = claim(*this), theirs = claim(other);
    // An even tie goes to the one drawn on top, as a tap on overlapping buttons does.
    return mine < theirs || (mine == theirs && GetNode().SiblingIndex() > other.GetNode().SiblingIndex());
}

ZoneCircle::Pool::Pool(Node& home)
    : pelmora::Pool<ZoneCircle>(
          home, [](Node& parent) -> ZoneCircle& { return parent.AddChild<ZoneCircle>("Zone"); }, InitialPoolSize)
{}

// The pair is kept, so a reused marker needs SetPair before SetZone, or its zone would go to the
// former partner.
void ZoneCircle::Pool::OnDespawned(ZoneCircle& marker)
{
    marker.Reset();
    marker.OnClick.Clear();
    marker.SetZone(nullptr);
}

void ZonesPoolInstaller::InstallBindings(Container& container, Node& holder)
{
    container.Bind<ZoneCircle::Pool>([pool = std::make_shared<ZoneCircle::Pool>(holder)] { return pool; });
}

} // namespace pelmora
