/*
 * Plays a miss mark from tap to return. Show puts the cross at the tap, floats a heart beside it
 * and ends with Hide, which shrinks the mark and calls HideFast to give it back to the pool. Marks
 * are reused, so Show resets parent, scale, position and the heart's alpha each time.
 */
#include "play/markers/MissTap.h"

#include "engine/scene/Container.h"
#include "engine/tween/Animate.h"
#include "foundation/utilities/GraphicExtensions.h"
#include "ui/kit/Kit.h"

namespace pelmora
{
namespace
{

constexpr int InitialPoolSize = 3;
/// Beyond this fraction of the parent's size from its centre, the heart floats on the inner side.
constexpr float EdgeFraction = 0.35f;
constexpr float HeartRise = 50;

} // namespace

void MissTap::OnCreated()
{
    GetNode().Place(Anchor::Center, {130, 130});
    kit::Picture(GetNode(), "Cross", Sprite::Art("miss"), {130, 130});
    _lifeWrapper = GetNode().AddChild("Life").Place(Anchor::Center, {});
    _lifeImage = kit::Picture(*_lifeWrapper, "Heart", Sprite::Art("life"), {84, 84});
}

void MissTap::Show(Vec2 localPosition, Node& parent)
{
    // A run still going would otherwise end in its own HideFast and take the mark away in the
    // middle of the new one.
    _sequence.Kill();
    GetNode().SetParent(parent).SetScale(1).SetLocalPosition(localPosition).SetActive(true);
    Vec2 offset{OffsetX, OffsetY};
    for (int axis = 0; axis < 2; ++axis)
    {
        // Only the positive side needs a flip, since both offsets start positive. In a parent 1000
        // wide the limit is 350: a tap at x = 400 gets -98, one at x = -400 keeps 98.
        if (localPosition[axis] > EdgeFraction * parent.Size()[axis])
            offset[axis] = -offset[axis];
    }
    _lifeWrapper->SetPosition(offset);
    GraphicExtensions::SetAlpha(*_lifeImage, 0);
    Node& heart = _lifeImage->GetNode().SetPosition({});

    // The heart appears within 0.2 s while rising for 0.4 s, and starts to fade at 0.3 s, before
    // it has stopped.
    _sequence = Sequence(this)
                    .Append(Animate::Fade(*_lifeImage, 1, 0.2f))
                    .Join(Animate::MoveY(heart, HeartRise, 0.4f))
                    .Insert(0.3f, Animate::Fade(*_lifeImage, 0, 0.2f))
                    .Append(Hide());
}

Sequence MissTap::Hide()
{
    return Sequence(this)
        .AppendInterval(0.1f)
        .Append(Animate::Scale(GetNode(), 0, 0.9f).SetEase(Ease::InBack))
        .AppendCallback([this] { HideFast(); });
}

// Without a pool the mark is just deactivated and can be shown again.
void MissTap::HideFast()
{
    GetNode().SetActive(false);
    if (_pool)
        _pool->Despawn(*this);
}

MissTap::Pool::Pool(Node& home)
    : pelmora::Pool<MissTap>(
          home, [this](Node& parent) -> MissTap& { return parent.AddChild<MissTap>("Miss", this); }, InitialPoolSize)
{}

void MissTap::Pool::OnDespawned(MissTap& mark)
{
    // Stops a mark that is returned midway, so its last callback cannot return it a second time
    // after reuse.
    mark._sequence.Kill();
}

void MissTapPoolInstaller::InstallBindings(Container& container, Node& holder)
{
    // The pool is made once, here, and the lambda hands out that same one on every call.
    container.Bind<MissTap::Pool>([pool = std::make_shared<MissTap::Pool>(holder)] { return pool; });
}

} // namespace pelmora
