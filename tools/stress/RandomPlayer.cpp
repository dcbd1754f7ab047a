/*
 * Drives the game with weighted random actions and throws when it misbehaves. Play repeats a
 * cycle: Act picks an action by the last known screen state, Note records it, the game runs on for
 * a moment, and CheckHealth reads the new state and looks for faults, a stuck lock or a missing
 * win. At intervals FindWayToMenu must reach the menu. _settings follows changes of size,
 * connection and clock, so that Restart can rebuild the game as it was.
 */
#include "stress/RandomPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Stage.h"

#include <array>

namespace pelmora::stress
{
namespace
{

constexpr double LongestInputLock = 10;
constexpr int ActionsBetweenWaysBack = 150;
constexpr int StepsForTheWayBack = 200;
constexpr size_t HistoryLength = 40;
/// A win screen comes this many frames after the last difference at most, however many stars fly: 8 s.
constexpr std::int64_t FramesToAWin = 480;
/// The windows that a win brings.
constexpr std::array WinScreens{"WinWindow", "DailyWinWindow"};

std::vector<drive::NodeState> Tappables(const drive::ScreenState& state)
{
    std::vector<drive::NodeState> nodes = state.nodes;
    std::erase_if(nodes, [](const drive::NodeState& node) { return !node.tappable; });
    return nodes;
}

} // namespace

// Members are initialised in the order of their declaration, so the game is built from _settings
// after the argument was moved there. Later fault counts are compared with _faultsBefore, so
// faults from earlier games do not matter.
RandomPlayer::RandomPlayer(drive::Driver::Settings settings, std::uint64_t seed)
    : _settings(std::move(settings)), _random(seed), _game(_settings), _faultsBefore(Log::FaultCount())
{}

// Plays once: the game is gone afterwards. Counting from 1 puts the first walk to the menu after
// action 150, so 1000 actions include six. The game is destroyed before the last comparison so
// that faults logged during shutdown count too.
void RandomPlayer::Play(int actions)
{
    for (int action = 1; action <= actions; ++action)
    {
        Act();
        CheckHealth();
        if (action % ActionsBetweenWaysBack == 0)
            FindWayToMenu();
    }
    Note("quit");
    _game.reset();
    if (Log::FaultCount() != _faultsBefore)
        throw std::runtime_error("a fault was logged while quitting");
}

void RandomPlayer::Act()
{
    struct Choice
    {
        int perMille;
        void (RandomPlayer::*action)();
    };
    // The weights must add up to 1000, because the loop below has no end check. A roll of 700
    // becomes 270, then 20, then -40, and so stops at TapAnywhere.
    static constexpr Choice Choices[]{
        {430, &RandomPlayer::TapControl}, {250, &RandomPlayer::TapDifference}, {60, &RandomPlayer::TapAnywhere},
        {60, &RandomPlayer::Drag},        {20, &RandomPlayer::Pinch},          {20, &RandomPlayer::TurnWheel},
        {105, &RandomPlayer::Idle},       {15, &RandomPlayer::LeaveAndReturn}, {15, &RandomPlayer::SwitchConnection},
        {12, &RandomPlayer::FollowLink},  {7, &RandomPlayer::JumpClock},       {3, &RandomPlayer::Resize},
        {3, &RandomPlayer::Restart}};

    int roll = _random.Range(0, 1000);
    const Choice* choice = Choices;
    while ((roll -= choice->perMille) >= 0)
        ++choice;
    // This also refreshes _state, by which the action chooses its target. Before the first action
    // nothing else has filled it.
    CheckWin();
    (this->*choice->action)();
    // Mostly at a human's pace, and now and then in the very next frame.
    _game->Wait(_random.Chance(0.25f) ? 0 : _random.Range(0.05f, 0.6f));
}

void RandomPlayer::TapControl()
{
    const std::vector<drive::NodeState> controls = Tappables(_state);
    if (controls.empty())
        return Idle();
    const drive::NodeState& control = _random.Pick(controls);
    Note(fmt::format("tap {} {}", control.name, control.key));
    _game->Tap(control.rect.Center());
}

// Aims at the first zone not yet found. Without a level, or with a window in front, it taps a
// control instead; when all are found it waits, which gives the win time to come.
void RandomPlayer::TapDifference()
{
    if (!_state.level || !_state.windows.empty())
        return TapControl();
    const auto next = std::ranges::find(_state.level->zones, false, &drive::LevelState::Zone::found);
    if (next == _state.level->zones.end())
        return Idle();
    Note("tap a difference");
    _game->Tap(next->center);
}

void RandomPlayer::TapAnywhere()
{
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    _game->Tap(point);
}

void RandomPlayer::Drag()
{
    Note("drag");
    // Both points are drawn before the call, since C++ does not fix the order in which arguments
    // are evaluated, and the same seed must give the same drag.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _game->Drag(from, to, _random.Range(0.05f, 0.4f));
}

void RandomPlayer::Pinch()
{
    Note("pinch");
    for (const int finger : {0, 1})
        _game->Press(finger, AnyPoint());
    // The fingers take turns, three moves each. Both are then released, in random order, so that
    // no touch is left over for the next action.
    for (int step = 0; step < 6; ++step)
        _game->Move(step % 2, AnyPoint());
    const int first = _random.Range(0, 2);
    _game->Release(first);
    _game->Release(1 - first);
}

void RandomPlayer::TurnWheel()
{
    Note("wheel");
    const Vec2 point = AnyPoint();
    _game->Wheel(point, _random.Range(-8.0f, 8.0f));
}

void RandomPlayer::Idle()
{
    Note("wait");
    _game->Wait(_random.Range(0.2f, 2.0f));
}

void RandomPlayer::LeaveAndReturn()
{
    Note("pause and resume");
    _game->Pause();
    _game->Skip(_random.Range(0, 200));
    _game->Resume();
}

void RandomPlayer::SwitchConnection()
{
    // When offline, the first operand is already false, so the next switch leads back online. When
    // online, three in ten go offline.
    _settings.offline = !_settings.offline && _random.Chance(0.3f);
    Note(_settings.offline ? "offline" : "online");
    _game->SetOnline(!_settings.offline);
}

void RandomPlayer::FollowLink()
{
    static constexpr std::array Starts{"differences://notification?key=k&level_id=p", "differences://page?id=p",
                                       "differences://from?id=", "differences://page?id=../"};
    const std::string start = _random.Pick(Starts);
    const std::string link = start + std::to_string(_random.Range(0, 30));
    Note("link " + link);
    _game->OpenLink(link);
}

void RandomPlayer::JumpClock()
{
    // In seconds, forwards and backwards: 90'000 is 25 hours and so crosses at least one midnight,
    // and 400'000 is more than four days.
    static constexpr std::array Jumps{600, 7200, 90'000, 400'000, -7200, -90'000};
    const int seconds = _random.Pick(Jumps);
    Note(fmt::format("skip {}", seconds));
    _game->Skip(seconds);
}

void RandomPlayer::Resize()
{
    static constexpr std::array Sizes{Vec2{450, 975}, Vec2{540, 960}, Vec2{720, 960}};
    // Kept in the settings because AnyPoint scales by this size and Restart builds the next game
    // with it.
    _settings.size = _random.Pick(Sizes);
    Note("resize");
    _game->Resize(_settings.size);
}

void RandomPlayer::Restart()
{
    Note("restart");
    // Forgets the finished level, or CheckWin would take its disappearance in the new game for a
    // level left without a win. The clock is read while the old game still runs, so jumps in time
    // outlast the restart.
    _finished.reset();
    _settings.now = Clock::UtcNow();
    _game.reset();
    _game.emplace(_settings);
}

void RandomPlayer::CheckHealth()
{
    // A random tap can make the game ask to quit. It is replaced first, so that the state below
    // comes from a running game.
    if (Stage::Current().IsQuitRequested())
        Restart();
    _state = _game->State();
    // Half of the time the player does not wait for the lock, and acts into the animation.
    const auto isFree = [](const drive::ScreenState& state) {
        // A quit request ends the wait too, and the next check then restarts the game.
        return !state.inputLocked || Stage::Current().IsQuitRequested();
    };
    if (_state.inputLocked && _random.Chance(0.5f) && !_game->WaitUntil(isFree, LongestInputLock))
        throw std::runtime_error("input stayed locked");
    if (Log::FaultCount() != _faultsBefore)
        throw std::runtime_error("a fault was logged");
    CheckWin();
}

// Follows a level from the moment all its zones are found until it leaves the screen. _finished
// holds its key, the frame from which the win is awaited, and whether a win window was seen. If
// the last find is noticed at frame 1000, a check after frame 1480 without a win throws.
void RandomPlayer::CheckWin()
{
    _state = _game->State();
    const std::optional<drive::LevelState>& level = _state.level;
    // A level without zones must be ruled out here, since all_of is true for an empty range.
    const bool allFound =
        level && !level->zones.empty() && std::ranges::all_of(level->zones, &drive::LevelState::Zone::found);
    // Input stays locked from the last find to the win screen, so a finished level cannot be left before it.
    if (_finished && !_finished->won && (!allFound || _finished->key != level->key))
        throw std::runtime_error(
            fmt::format("every difference of {} was found, but it was left without a win", _finished->key));
    if (!allFound)
        return _finished.reset();
    if (!_finished || _finished->key != level->key)
        _finished = Finished{level->key, Time::Frame()};
    // Once set, it stays set while this level is on screen, so closing the win window does not
    // start the wait again.
    _finished->won =
        _finished->won || std::ranges::any_of(WinScreens, [this](const char* name) { return _state.HasWindow(name); });
    // An interstitial ad stands before the win screen until the player closes it.
    if (_finished->won || _state.HasWindow("FullScreenAd"))
        _finished->since = Time::Frame();
    else if (Time::Frame() - _finished->since > FramesToAWin)
        throw std::runtime_error(fmt::format("every difference of {} was found, but no win came", level->key));
}

// Needs a fresh _state, which CheckHealth leaves behind both in Play and at the end of each step.
void RandomPlayer::FindWayToMenu()
{
    static constexpr std::array WaysOut{"Quit", "Close", "Back", "Ok", "Accept", "Skip"};
    for (int step = 0; step < StepsForTheWayBack; ++step)
    {
        if (_state.screen == "Menu" && _state.windows.empty() && _state.FindTappable("Tab.Settings"))
            return;
        // The order is the priority: with "Close" and "Back" both tappable, "Close" is taken. One
        // time in five another tap is made instead, which can lead out where the named way does
        // not.
        const auto way = std::ranges::find_if(WaysOut, [this](const char* name) { return _state.FindTappable(name); });
        if (way != WaysOut.end() && _random.Chance(0.8f))
        {
            Note(fmt::format("leave by {}", *way));
            _game->Tap(*way);
        }
        else
            TapDifference();
        _game->Wait(0.7);
        CheckHealth();
    }
    throw std::runtime_error("found no way back to the menu");
}

Vec2 RandomPlayer::AnyPoint()
{
    // Braces evaluate their values from left to right, so x takes the first random number and y
    // the second, and a seed repeats its points.
    return _settings.size * Vec2{_random.Value(), _random.Value()};
}

// Called before the action reaches the game, so the line shows the screen it was chosen on, and
// after a failure the action is already in the history.
void RandomPlayer::Note(std::string_view action)
{
    _history.push_back(fmt::format("{} [{}]{}: {}", _state.screen, Text::Join(_state.windows, " "),
                                   _state.inputLocked ? " locked" : "", action));
    if (_history.size() > HistoryLength)
        _history.pop_front();
}

std::string RandomPlayer::History() const
{
    return Text::Join({_history.begin(), _history.end()}, "\n");
}

} // namespace pelmora::stress
