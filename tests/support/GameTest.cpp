/*
 * Runs the whole game through the driver and waits on snapshots of its screen. The launch methods
 * build on each other: LaunchToMenu marks the tutorial as seen and calls LaunchPastConsent, which
 * calls Launch. The taps and named waits end in WaitUntil, which throws with a description of the
 * screen when time runs out. Quit stores the clock in `settings`, from where the next launch takes
 * it, while the server outlives the driver.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "hosting/SampleServer.h"
#include "progress/ApplicationData.h"

namespace pelmora::test
{
namespace
{

std::string Describe(const drive::ScreenState& state)
{
    std::string text = fmt::format("screen {}, windows [{}], input {}, tappable:", state.screen,
                                   Text::Join(state.windows, " "), state.inputLocked ? "locked" : "free");
    // A node is listed by its key, or by its name if it has no key; one that cannot be tapped adds
    // nothing.
    for (const drive::NodeState& node : state.nodes)
        text += node.tappable ? " " + (node.key.empty() ? node.name : node.key) : "";
    return text;
}

} // namespace

GameTest::GameTest() : _faultsBefore(Log::FaultCount())
{
    settings.launch.dataDir = DataDir();
    settings.launch.language = "en";
    settings.now = DateTime(2026, 12, 26, 12, 0, 0, DateTimeKind::Utc);
}

GameTest::~GameTest()
{
    Quit();
    EXPECT_EQ(Log::FaultCount(), _faultsBefore) << "the log above tells which faults there were";
}

void GameTest::Launch()
{
    // The server is made at the first launch only and kept over restarts, so it goes on with the
    // date and options of that launch.
    if (withServer && !_server)
    {
        const DateTime today = *settings.now;
        _server = std::make_unique<sample::SampleServer>(sample::SiteOptions{
            .today = {today.Year(), today.Month(), today.Day()}, .pictures = pictureCount, .config = remoteConfig});
    }
    // Nothing listens on the discard port.
    settings.launch.server = withServer ? _server->Url() : "http://127.0.0.1:9";
    Clock::UseUtcOffset(TimeSpan::Zero());
    _driver.emplace(settings);
}

void GameTest::LaunchPastConsent()
{
    Launch();
    // Consent may not be asked for, so either outcome ends this wait. If the splash is still there
    // afterwards, it was the button that ended it.
    WaitUntil("consent or the main scene",
              [](const auto& state) { return state.FindTappable("Accept") || state.screen != "Splash"; });
    if (State().screen == "Splash")
        Tap("Accept");
    WaitUntil("the main scene", [](const auto& state) { return state.screen != "Splash"; });
    Game().Wait(1);
}

void GameTest::LaunchToMenu()
{
    // The start callback is wrapped because the tutorial flag has to be set within the launched
    // game, just before it starts. The test's own callback is put back afterwards, so that a
    // restart does not wrap the wrapper.
    const Callback start = std::exchange(settings.start, nullptr);
    settings.start = [start] {
        ApplicationData::SetTutorShown(true);
        start ? start() : StartGame();
    };
    LaunchPastConsent();
    settings.start = start;
}

void GameTest::Quit()
{
    // Read while the driver still runs. A second call finds no driver and keeps the time saved by
    // the first.
    if (_driver)
        settings.now = Clock::UtcNow();
    _driver.reset();
}

void GameTest::StopServer()
{
    // Needs an earlier launch with `withServer` set. The object stays, so later launches still use
    // its address and are refused there.
    _server->Stop();
}

void GameTest::Restart()
{
    Quit();
    LaunchToMenu();
}

void GameTest::WaitUntil(std::string_view what, const drive::Driver::Condition& condition, double limitSeconds)
{
    if (!Game().WaitUntil(condition, limitSeconds))
        throw std::runtime_error(fmt::format("waited in vain for {}: {}", what, Describe(State())));
}

void GameTest::Tap(std::string_view name)
{
    WaitUntil(name, [name](const auto& state) { return state.FindTappable(name) != nullptr; });
    Game().Tap(name);
}

void GameTest::WaitForWindow(std::string_view name)
{
    // Lets about three frames pass, so that the state checked is not the one from before the last
    // action.
    Game().Wait(0.05);
    WaitUntil(name, [name](const auto& state) {
        return !state.inputLocked && !state.windows.empty() && state.windows.back() == name;
    });
}

void GameTest::WaitForMenu()
{
    WaitUntil("the menu",
              [](const auto& state) { return state.screen == "Menu" && state.windows.empty() && !state.inputLocked; });
}

std::string GameTest::WaitForLevel()
{
    const auto isPlayable = [](const auto& state) {
        return state.screen == "Game" && state.level && state.windows.empty() && !state.inputLocked;
    };
    WaitUntil("a level", isPlayable);
    Game().Wait(1);
    // A window or an input lock may come up during the second that has just passed, so the level
    // has to be playable once more.
    WaitUntil("a level", isPlayable);
    return State().level->key;
}

void GameTest::FindDifferences(int count)
{
    // One snapshot serves the whole loop. With a count of 2 and zones found, open, open, open, the
    // second and third are tapped. A count of -1 moves away from 0 and so never stops the loop.
    const drive::LevelState level = State().level.value();
    for (const drive::LevelState::Zone& zone : level.zones)
    {
        if (zone.found || count == 0)
            continue;
        --count;
        Game().Tap(zone.center);
        Game().Wait(0.4);
    }
}

void GameTest::Miss()
{
    // Between two zones there is picture; the point furthest from all of them is clear of their markers.
    const std::vector<drive::LevelState::Zone> zones = State().level.value().zones;
    // The distance from a point to the nearest zone centre, found or not.
    const auto clearance = [&zones](Vec2 point) {
        float least = std::numeric_limits<float>::max();
        for (const auto& zone : zones)
            least = std::min(least, (zone.center - point).Length());
        return least;
    };
    Vec2 best = zones.front().center;
    // Each ordered pair offers its midpoint and the corner with the x of one and the y of the
    // other. For centres (0, 0) and (6, 8) the midpoint has clearance 5 and the corner (0, 8) has
    // 6, so the corner wins.
    for (const auto& a : zones)
    {
        for (const auto& b : zones)
            best =
                std::ranges::max({best, Vec2{a.center.x, b.center.y}, Lerp(a.center, b.center, 0.5f)}, {}, clearance);
    }
    Game().Tap(best);
    Game().Wait(0.4);
}

std::vector<Json> GameTest::Outbox(std::string_view name) const
{
    std::vector<Json> lines;
    // A missing file reads as empty text and gives no lines.
    const std::string text = ReadText(DataDir() / "Outbox" / fmt::format("{}.jsonl", name));
    for (const std::string& line : Text::Split(text, '\n', Text::Empties::Drop))
        lines.push_back(json::Parse(line).value());
    return lines;
}

} // namespace pelmora::test
