/*
 * Draws a ring that is shown and hidden through the alpha of its canvas group, with three particle
 * effects beside it. The hint animation bounces the scale of the whole node until
 * `StopHintAnimation` ends it and restores the size. `Complete` goes through that stop first, so a
 * finished ring is not left bouncing.
 */
#include "windows/tutorial/TutorialZoneCircle.h"

#include "app/GameConstants.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

void TutorialZoneCircle::OnCreated()
{
    using namespace kit;
    constexpr float Thickness = 10;
    Node& node = GetNode();
    _canvasGroup = node.Add<CanvasGroup>().SetAlpha(0);
    // Added first, so it lies behind the ring as a faint outline. It is 6 thicker and reaches 3
    // further out, so 3 shows on either side of the line.
    Shape(node, "Edge", Sprite::Ring(Thickness + 6), Tone::Faded(Tone::Ink, 0.2f)).GetNode().Fill(Insets::All(-3));
    _lineRenderer = node.AddChild<Image>("Ring", Sprite::Ring(Thickness));
    _completeParticleSystem = Sparkles(node, "Complete", GameConstants::ZoneRegularColor, 140);
    _hintParticleSystem = Sparkles(node, "Hint", GameConstants::ZoneHintColor, 110);
    _winParticleSystem = Sparkles(node, "Win", GameConstants::ZoneRegularColor, 170);
}

void TutorialZoneCircle::OnDisable()
{
    // Removes particles still in the air, so none are left over when the page is shown again.
    for (const Ref<Particles>& particles : {_completeParticleSystem, _hintParticleSystem, _winParticleSystem})
        particles->Clear();
}

void TutorialZoneCircle::Show(Color color)
{
    _lineRenderer->SetColor(color);
    _canvasGroup->SetAlpha(1);
    SetAsLastSibling();
}

void TutorialZoneCircle::Hide(bool)
{
    // Takes effect at once whatever the argument. A running bounce goes on unseen until
    // `StopHintAnimation`.
    _canvasGroup->SetAlpha(0);
}

void TutorialZoneCircle::Complete(Color color)
{
    StopHintAnimation();
    Show(color);
}

void TutorialZoneCircle::SetAsLastSibling()
{
    GetNode().SetAsLastSibling();
}

void TutorialZoneCircle::StartHintAnimation()
{
    constexpr float Wide = 1.2f, Narrow = 0.9f;
    constexpr float Swing = 0.2f, Pause = 0.15f, Rest = 1;

    // Ends an earlier bounce first, so that two sequences never scale the node at once.
    StopHintAnimation();
    _bounceSequence = Sequence(this);
    // Two bounces make one loop, the second followed by the long rest: four swings of 0.2, three
    // pauses of 0.15 and a rest of 1 take 2.25 seconds.
    for (const float pause : {Pause, Rest})
    {
        _bounceSequence.Append(Animate::Scale(GetNode(), Wide, Swing)).AppendInterval(Pause);
        _bounceSequence.Append(Animate::Scale(GetNode(), Narrow, Swing)).AppendInterval(pause);
    }
    _bounceSequence.SetLoops(Tween::Forever);
    _hintParticleSystem->Play();
}

void TutorialZoneCircle::StopHintAnimation()
{
    _bounceSequence.Kill();
    // A killed sequence leaves the scale wherever it was, between 0.9 and 1.2.
    GetNode().SetScale(1);
    _hintParticleSystem->Stop();
}

Sequence TutorialZoneCircle::Burst(Particles& particles)
{
    // The sequence has no length of its own, so a caller that wants the particles seen has to
    // append a wait.
    return Sequence(this).AppendCallback([&particles] { particles.Play(); });
}

} // namespace pelmora
