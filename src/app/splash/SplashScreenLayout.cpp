/*
 * Lays out the splash: a canvas with the background and the logo side by side, each under an alpha
 * group of its own. As neither is the parent of the other, the logo can still be transparent while
 * the background covers the app.
 */
#include "app/splash/SplashScreen.h"

#include "app/GameConstants.h"
#include "app/splash/SplashLogo.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/input/HitArea.h"

namespace pelmora
{

void SplashScreen::Build()
{
    _canvas = GetNode().Add<Canvas>().ExpandFrom(GameConstants::CanvasSize, GameConstants::ShortestCanvasHeight);

    Node& background = GetNode().AddChild<Image>("Background", Sprite::Art("splash_backdrop").Sliced()).GetNode();
    // Gives the background an area that catches input, which its group then blocks or lets
    // through.
    background.Add<HitArea>();
    _mainCanvasGroup = background.Add<CanvasGroup>();

    Node& logo = GetNode().AddChild("Logo").Place(Anchor::Center, {900, 900}, {0, 200});
    _logoCanvasGroup = logo.Add<CanvasGroup>();
    _logoAnimator = logo.Add<SplashLogo>();
}

} // namespace pelmora
