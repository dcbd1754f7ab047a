/*
 * Sets up the stage and names a builder function for each scene. Loading the start-up scene runs
 * BuildStartUpScene, whose MainManager then carries the start-up through to the main scene.
 */
#include "app/Game.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "app/MainScene.h"
#include "app/splash/SplashScreen.h"
#include "engine/scene/Stage.h"
#include "foundation/SceneEventsManager.h"
#include "foundation/files/LoadingLocal.h"
#include "foundation/routines/OnceOnScene.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Tokens.h"
#include "ui/theme/switchers/ThemeColorSwitcher.h"

namespace pelmora
{

namespace
{

void BuildStartUpScene(Scene& scene)
{
    Node& root = scene.Root();
    root.AddChild<OnceOnScene>("OnceOnScene");
    // Audio and the surround outlive this scene, which MainManager unloads once the splash has
    // gone.
    root.AddChild("Audio").KeepAcrossScenes().Add<AudioManager>();
    root.AddChild("Surround").KeepAcrossScenes().Add<ThemeSurroundSwitcher>(kit::Tone::Background);
    // Created before MainManager, which takes a reference to it.
    SplashScreen& splash = root.AddChild<SplashScreen>("Splash");
    root.AddChild<MainManager>("MainManager", splash);
}

} // namespace

void StartGame()
{
    LoadingLocal::Setup();

    Stage& stage = Stage::Current();
    stage.SetWidestShape(GameConstants::WidestScreenShape);
    // Both builders are registered before the first load, which looks its scene up by index.
    stage.RegisterScene(SceneIndex::StartUp, BuildStartUpScene);
    stage.RegisterScene(SceneIndex::Main, BuildMainScene);
    stage.LoadScene(SceneIndex::StartUp);
}

} // namespace pelmora
