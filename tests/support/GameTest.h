#pragma once

#include "drive/Driver.h"
#include "engine/io/JsonFwd.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace pelmora::sample
{
class SampleServer;
}

namespace pelmora::test
{

/// The whole game, played through the driver against the sample server, in a fresh data folder and in UTC.
/// A test changes `settings` if it likes, launches, and taps. It fails if a fault is logged.
class GameTest : public testing::Test
{
public:
    GameTest();
    ~GameTest() override;

    /// Noon on 26 December 2026 unless changed.
    drive::Driver::Settings settings;
    /// The remote configuration, as JSON.
    std::string remoteConfig = "{}";
    int pictureCount = 40;
    /// Without it the game has only its packaged copies.
    bool withServer = true;

    /// Starts the game and returns at once, on the splash.
    void Launch();
    /// Launches, gives consent if asked, and waits until the splash has gone.
    void LaunchPastConsent();
    /// The same as a player who has seen the tutorial, so that it ends in the library.
    void LaunchToMenu();
    void Quit();
    /// From now on connections to the server are refused.
    void StopServer();
    /// Quits, and comes back to the menu with the same data folder and time of day.
    void Restart();

    drive::Driver& Game() { return *_driver; }
    drive::ScreenState State() { return _driver->State(); }
    const std::filesystem::path& DataDir() const { return _dataDir.Path(); }

    /// Waits until a node with that name or key can be tapped, and taps it. Like the waits below, it throws with a
    /// description of the screen if that never happens.
    void Tap(std::string_view name);
    void WaitUntil(std::string_view what, const drive::Driver::Condition& condition, double limitSeconds = 30);
    /// Until it is the top window and input is unlocked.
    void WaitForWindow(std::string_view name);
    /// Until the menu shows without a window.
    void WaitForMenu();
    /// Until a level takes taps; returns its key.
    std::string WaitForLevel();
    /// Taps differences that are not found yet: that many, or else all.
    void FindDifferences(int count = -1);
    /// Taps the upper picture where there is no difference.
    void Miss();

    /// The lines of Outbox/<name>.jsonl.
    std::vector<Json> Outbox(std::string_view name) const;

private:
    TempFolder _dataDir;
    int _faultsBefore;
    std::unique_ptr<sample::SampleServer> _server;
    std::optional<drive::Driver> _driver;
};

} // namespace pelmora::test
