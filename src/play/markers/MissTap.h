#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class Container;
class Image;

/// The cross that a miss leaves for a moment, with the heart that it cost floating away.
class MissTap : public Component
{
public:
    class Pool;

    explicit MissTap(Pool* pool = nullptr) : _pool(pool) {}

    void Show(Vec2 localPosition, Node& parent);
    Sequence Hide();
    /// Goes back to its pool at once.
    void HideFast();

protected:
    void OnCreated() override;

private:
    /// Where the heart floats from the tap, towards the middle of the picture.
    static constexpr float OffsetX = 98;
    static constexpr float OffsetY = 110;

    Pool* _pool;
    Ref<Node> _lifeWrapper;
    Ref<Image> _lifeImage;
    Sequence _sequence;
};

/// Spare miss marks.
class MissTap::Pool : public pelmora::Pool<MissTap>
{
public:
    explicit Pool(Node& home);

protected:
    void OnDespawned(MissTap& mark) override;
};

/// Binds the pool of miss marks.
class MissTapPoolInstaller
{
public:
    static void InstallBindings(Container& container, Node& holder);
};

} // namespace pelmora
