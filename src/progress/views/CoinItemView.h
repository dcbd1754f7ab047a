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

/// Spare coins. One that is taken stays hidden until its flight begins.
class CoinItemView::Pool : public pelmora::Pool<CoinItemView>
{
public:
    /// The coins fly under `home`, so it has to be drawn over whatever they cross.
    explicit Pool(Node& home);

protected:
    void OnSpawned(CoinItemView& coin) override;
};

/// Binds the pool of coins, which fly on a canvas of their own over every window.
class CoinsViewPoolInstaller
{
public:
    static void InstallBindings(Container& container, Node& sceneRoot);
};

} // namespace pelmora
