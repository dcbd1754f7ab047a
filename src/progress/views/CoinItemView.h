#pragma once

#include "engine/scene/Pool.h"
#include "progress/views/AItemMover.h"

namespace pelmora
{

class Container;

/// A flying coin.
class CoinItemView : public AItemMover
{
public:
    class Pool;

protected:
    void OnCreated() override;
};

/// Spare coins. One that is taken stays hidden until its flight begins, and flies wherever its taker puts it.
class CoinItemView::Pool : public pelmora::Pool<CoinItemView>
{
public:
    explicit Pool(Node& home);

protected:
    void OnSpawned(CoinItemView& coin) override;
};

/// Binds the pool of coins, whose spares wait on a canvas of their own.
class CoinsViewPoolInstaller
{
public:
    static void InstallBindings(Container& container, Node& sceneRoot);
};

} // namespace pelmora
