#pragma once

#include "engine/Simulator.h"
#include "engine/core/Task.h"
#include "platform/Platform.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace pelmora::test
{

/// A running engine without a window: a fresh data folder, a virtual clock in UTC, a fixed random seed and a root
/// canvas. It is up from the constructor on. The test fails if a fault is logged. Points are in world space.
class EngineTest : public testing::Test
{
public:
    static constexpr Vec2 ReferenceSize{1125, 2436};

    /// At the default size a unit of the root canvas is one pixel.
    explicit EngineTest(Vec2 screenSize = ReferenceSize);
    ~EngineTest() override;

    /// Where the clock stands when a test begins: noon on Wednesday, 11 March 2026.
    static DateTime StartTime();

    const std::filesystem::path& DataDir() const { return _dataDir.Path(); }
    Engine& GetEngine() { return _simulator->GetEngine(); }
    /// The node of a root canvas in the persistent scene, made on first use.
    Node& Root();

    void Step(int frames = 1) { _simulator->Step(frames); }
    void Wait(double seconds) { _simulator->Wait(seconds); }
    /// Steps until the condition holds, for at most that much game time, and returns whether it does.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Steps until the task is done, and gives its result. Throws if it does not end.
    template <class T>
    T Await(Task<T> task)
    {
        _simulator->WaitUntil([&task] { return task.IsDone(); }, 60);
        return task.Result();
    }

    void Tap(Vec2 point) { _simulator->Tap(point); }
    /// On its centre, through the real hit test.
    void Tap(const Node& node);
    /// The first active node of that name in any scene. Throws if there is none.
    void Tap(std::string_view name) { Tap(Find(name)); }
    Node& Find(std::string_view name);

    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3) { _simulator->Drag(from, to, seconds); }
    /// Lets go while still moving.
    void Fling(Vec2 from, Vec2 to, double seconds = 0.1) { _simulator->Fling(from, to, seconds); }
    void Press(Vec2 point, int finger = 0) { _simulator->Press(point, finger); }
    void Move(Vec2 point, int finger = 0) { _simulator->Move(point, finger); }
    void Release(int finger = 0) { _simulator->Release(finger); }
    void Wheel(Vec2 point, float steps) { _simulator->Wheel(point, steps); }

    void Pause() { GetEngine().SetPaused(true); }
    void Resume() { GetEngine().SetPaused(false); }
    void Resize(Vec2 screenSize);
    /// Writes the screen as PNG.
    void Shot(const std::filesystem::path& file) { GetEngine().SaveScreenshot(file); }

    /// The ordinary shutdown. It resets every static, provided facilities included.
    void Quit();
    /// Quits if need be, and starts again with the same data folder, launch options and time of day.
    void Restart();

    /// For a test that provokes faults on purpose: exactly this many more must be logged.
    void ExpectFaults(int count) { _expectedFaults += count; }

private:
    void Launch();

    TempFolder _dataDir;
    Vec2 _screenSize;
    DateTime _now = StartTime();
    TimeSpan _utcOffset;
    platform::LaunchOptions _options;
    int _expectedFaults;
    std::optional<Simulator> _simulator;
    Ref<Node> _root;
};

} // namespace pelmora::test
