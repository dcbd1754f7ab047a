/*
 * Starts the game without a server, without a connection and with damaged preferences, and checks
 * that it still reaches a usable menu.
 */
#include "support/GameTest.h"

#include "engine/io/Files.h"

namespace pelmora::test
{
namespace
{

using StartupTest = GameTest;

TEST_F(StartupTest, TheGameReachesItsLibraryWithAServerWithoutOneAndOffline)
{
    for (const auto& [server, offline] : {std::pair{false, true}, {false, false}, {true, false}})
    {
        withServer = server;
        settings.offline = offline;
        Restart();
        Game().Wait(1);
        EXPECT_TRUE(State().FindTappable("p1")) << "the easy pictures lead the library";
    }
}

TEST_F(StartupTest, DamagedPreferencesComeBackAndALossIsToldOnce)
{
    const std::filesystem::path file = DataDir() / "preferences.json";
    // Keeps the first half of the file, so it exists but its JSON is broken off. Used only after
    // Quit, when no running game can write it again.
    const auto cutShort = [](const std::filesystem::path& damaged) {
        std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
    };
    const auto notices = [&] { return std::ranges::count(State().windows, "InfoWindow"); };
    LaunchToMenu();
    Quit();

    // Only the current file is damaged, so the previous copy can silently take its place.
    cutShort(file);
    Launch();
    Game().Wait(3);
    EXPECT_EQ(State().screen, "Menu") << "no consent is asked again";
    EXPECT_EQ(notices(), 0);
    Quit();

    cutShort(file);
    // With both copies cut there is nothing left to restore, and the player has to be told.
    cutShort(Files::PreviousCopyOf(file));
    LaunchToMenu();
    WaitForWindow("InfoWindow");
    EXPECT_TRUE(State().Shows("Some progress was lost"));
    Tap("Ok");
    Game().Wait(1);
    EXPECT_EQ(notices(), 0);
    Restart();
    EXPECT_EQ(notices(), 0);
}

} // namespace
} // namespace pelmora::test
