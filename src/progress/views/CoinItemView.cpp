/*
 * Builds coin icons and binds the pool that lends them out. The pool's factory first adds a canvas
 * under the scene root, then makes that canvas the home under which new coins are created.
 */
#include "progress/views/CoinItemView.h"

#include "app/GameConstants.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Container.h"

namespace pelmora
{

namespace
{

constexpr float CoinSize = 84;
constexpr int InitialCoins = 4;
constexpr int OverAllWindows = 500;

} // namespace

void CoinItemView::OnCreated()
{
    GetNode().Place(Anchor::Center, {CoinSize, CoinSize}).Add<Image>(Sprite::Art("coin"));
}

CoinItemView::Pool::Pool(Node& home)
    : pelmora::Pool<CoinItemView>(
          home, [](Node& parent) -> CoinItemView& { return parent.AddChild<CoinItemView>("Coin"); }, InitialCoins)
{}

// Hides the coin again on every take; the first step of its flight is what activates it, once its
// position and transparency are set.
void CoinItemView::Pool::OnSpawned(CoinItemView& coin)
{
    coin.GetNode().SetActive(false);
}

void CoinsViewPoolInstaller::InstallBindings(Container& container, Node& sceneRoot)
{
    container.Bind<CoinItemView::Pool>([parent = Ref<Node>(sceneRoot)] {
        Canvas& canvas = parent->AddChild<Canvas>("FlyingCoins");
        canvas.ExpandFrom(GameConstants::CanvasSize, GameConstants::ShortestCanvasHeight)
            .SetSortingOrder(OverAllWindows);
        return std::make_shared<CoinItemView::Pool>(canvas.GetNode());
    });
}

} // namespace pelmora
