/*
 * Checks that the random player notices a game that cannot be won. The game is launched against a
 * local sample server, and a routine started with it spoils each level's record as the level
 * starts. The player then plays until it has found all the differences of a picture without a win
 * following, which it must report by throwing.
 */
#include "stress/RandomPlayer.h"

#include "app/Game.h"
#include "app/MainManager.h"
#include "engine/core/Coroutines.h"
#include "engine/scene/Container.h"
#include "hosting/SampleServer.h"
#include "play/GameController.h"
#include "play/level/RuntimeLevelData.h"
#include "progress/pictures/LevelProgressData.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace pelmora::test
{
namespace
{

/// Gives every level a difference more in its record than its picture has, so that none can be won.
Routine BreakEveryWin()
{
    // The controller exists only some time after the start, so the routine waits for it before it
    // subscribes.
    co_await Until([] { return Inject<GameController>().Get() != nullptr; });
    Inject<GameController>()->OnLevelStart.Subscribe(
        Inject<GameController>().Get(),
        [](const std::shared_ptr<RuntimeLevelData>& level) { level->LevelProgressData->Progress.push_back(false); });
}

TEST(RandomPlayer, ReportsAPictureWhoseDifferencesWereAllFoundWithoutAWin)
{
    const DateTime today(2026, 12, 12, 12, 0, 0, DateTimeKind::Utc);
    const sample::SampleServer server(
        {.today = today, .pictures = 40, .config = R"({"energy_enabled": 0, "lifes_enabled": 0, "tutorial_type": 0})"});
    TempFolder dataDir;
    drive::Driver::Settings settings{.launch = {.server = server.Url(), .dataDir = dataDir.Path(), .language = "en"},
                                     .now = today};
    settings.start = [] {
        StartGame();
        MainManager::RoutineHost().StartRoutine(BreakEveryWin());
    };
    stress::RandomPlayer player(settings, 2);
    try
    {
        player.Play(2000);
        // ADD_FAILURE only records the failure and throws nothing, so it cannot end up in the
        // catch below.
        ADD_FAILURE() << "the broken game was not noticed";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_THAT(error.what(), testing::MatchesRegex(
                                      "every difference of .* was found, but (it was left without a win|no win came)"))
            << player.History();
    }
}

} // namespace
} // namespace pelmora::test
