/*
 * Starts, drives and ends an engine inside the test process. Launch writes the fixture's options
 * and clock offset into global state and builds the simulator; Quit reads them back before it
 * destroys the simulator, and so Restart carries on from the same moment.
 */
#include "support/EngineTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace pelmora::test
{
namespace
{

Node* FindActive(Node& node, std::string_view name)
{
    // An inactive node hides its whole subtree. Otherwise a parent is found before its children,
    // and children in their order.
    if (!node.IsActive())
        return nullptr;
    Node* found = node.Name() == name ? &node : nullptr;
    for (size_t i = 0; !found && i < node.Children().size(); ++i)
        found = FindActive(*node.Children()[i], name);
    return found;
}

} // namespace

EngineTest::EngineTest(Vec2 screenSize) : _screenSize(screenSize), _expectedFaults(Log::FaultCount())
{
    _options.dataDir = DataDir();
    _options.driven = true;
    Launch();
}

EngineTest::~EngineTest()
{
    // Quitting first makes faults logged during shutdown count too.
    Quit();
    EXPECT_EQ(Log::FaultCount(), _expectedFaults) << "the log above tells which faults there were";
}

DateTime EngineTest::StartTime()
{
    return DateTime(2026, 3, 11, 12, 0, 0, DateTimeKind::Utc);
}

Node& EngineTest::Root()
{
    if (!_root)
    {
        Canvas& canvas = Stage::Current().PersistentScene().Root().AddChild<Canvas>("TestCanvas");
        _root = canvas.ExpandFrom(ReferenceSize).GetNode();
    }
    return *_root;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double limitSeconds)
{
    return _simulator->WaitUntil(condition, limitSeconds);
}

void EngineTest::Tap(const Node& node)
{
    // Takes the centre from the current layout, not from that of an earlier frame.
    Layout::Refresh(node.GetScene().Root());
    Tap(node.WorldRect().Center());
}

Node& EngineTest::Find(std::string_view name)
{
    for (const auto& scene : Stage::Current().Scenes())
    {
        if (Node* found = FindActive(scene->Root(), name))
            return *found;
    }
    throw std::runtime_error(fmt::format("no active node is named {}", name));
}

void EngineTest::Resize(Vec2 screenSize)
{
    _screenSize = screenSize;
    Stage::Current().SetScreenSize(screenSize);
    Step();
}

void EngineTest::Quit()
{
    // The destructor comes here again after a test that has already quit.
    if (!_simulator)
        return;
    // The shutdown resets the statics, so all three values must be saved before it.
    _now = Clock::UtcNow();
    _utcOffset = Clock::UtcOffset(_now);
    _options = platform::Options();
    _simulator.reset();
}

void EngineTest::Restart()
{
    Quit();
    Launch();
}

void EngineTest::Launch()
{
    // These globals are set before the simulator is built, so that start-up already sees them. The
    // seed is the same at each launch, so a restart repeats the random sequence.
    platform::Options() = _options;
    Clock::UseUtcOffset(_utcOffset);
    Random::Shared() = Random(1);
    _simulator.emplace(Engine::Settings{.dataDir = DataDir(), .screenSize = _screenSize}, _now);
}

} // namespace pelmora::test
