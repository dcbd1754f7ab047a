/*
 * Checks the order of steps in a frame, and what pausing, quitting, restarting and exiting do to
 * work still under way. A Witness writes each step that reaches it to a journal, and a Downloader
 * stands for a request that can outlast its component. Other tests use handlers that fail if they
 * are called at all, to show that nothing leaks from one run into the next. Several use real
 * threads and a local server, so they wait for a known state before they act.
 */
#include "engine/canvas/input/Button.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/render/raster/SpriteRasters.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace pelmora::test
{
namespace
{

using LifecycleTest = EngineTest;
using Journal = std::vector<std::string>;

/// Notes each step of a frame that reaches it.
class Witness : public Button
{
public:
    explicit Witness(Journal& journal) : _journal(journal) {}

private:
    // Queues one piece of work for each of three mechanisms before the first frame, so the journal
    // shows where in the frame each is served.
    void OnCreated() override
    {
        MainThread::Post([this] { _journal.push_back("posted"); });
        StartRoutine(Watch());
        Sequence(this).AppendCallback([this] { _journal.push_back("tween"); });
    }

    Routine Watch()
    {
        co_await NextFrame();
        _journal.push_back("routine");
        // The node is only marked here. It still gets the tween, the late update, the layout and
        // the end of the frame, and "destroy" comes last.
        GetNode().Destroy();
        co_await EndOfFrame();
        _journal.push_back("end of frame");
    }

    void OnPointerDown(const Pointer&) override { _journal.push_back("input"); }
    void OnStart() override { _journal.push_back("start"); }
    void Update() override { _journal.push_back("update"); }
    void LateUpdate() override { _journal.push_back("late update"); }
    void OnResized() override { _journal.push_back("layout"); }
    void OnDestroy() override { _journal.push_back("destroy"); }

    Journal& _journal;
};

class Downloader : public Component
{
public:
    // The url is copied into the coroutine, but the journal is a bare pointer and must outlive the
    // download. The response is stored in the component, so the task must not resume once the
    // component is gone.
    Task<> Fetch(std::string url, Journal* journal)
    {
        HttpOptions options;
        // Progress may still be reported after the component is destroyed; Guard then drops the
        // call.
        options.onProgress = Guard(this, [this](float share) { _progress.push_back(share); });
        auto request = Http::Get(url, options);
        _response = co_await request;
        journal->push_back(url);
    }

private:
    std::vector<float> _progress;
    HttpResponse _response;
};

TEST_F(LifecycleTest, AFrameRunsItsStepsInOrder)
{
    Journal journal;
    Root().AddChild<Witness>("Witness", journal);
    // The press runs the one frame that is compared, so no Step is needed.
    Press({500, 500});
    EXPECT_EQ(journal, (Journal{"input", "posted", "start", "update", "routine", "tween", "late update", "layout",
                                "end of frame", "destroy"}));
}

TEST_F(LifecycleTest, InTheBackgroundOnlyTheWallClockRunsAndPreferencesAreSaved)
{
    Button& button = Root().AddChild<Button>("Button");
    // A click takes a press and a release. The pause falls between them and must cancel the press,
    // so the release after Resume does nothing.
    button.OnClick.Subscribe(nullptr, [] { ADD_FAILURE() << "a press must not outlive a pause"; });
    Stage::Current().OnPause.Subscribe(nullptr, [] { Preferences::SetString("left", "in a hurry"); });
    Press({500, 500});
    const DateTime before = Clock::UtcNow();

    Pause();
    Wait(10);
    // The one frame is that of the press; waiting in the background adds none.
    EXPECT_EQ(Time::Frame(), 1);
    EXPECT_NEAR((Clock::UtcNow() - before).TotalSeconds(), 10, 0.01);
    // The value set by the pause handler must already be in the file, without an explicit save.
    EXPECT_THAT(ReadText(DataDir() / "preferences.json"), testing::HasSubstr("in a hurry"));

    Resume();
    Release();
}

TEST_F(LifecycleTest, WhatIsWrittenAtQuitIsThereAfterARestartAndNothingElseIs)
{
    Stage::Current().OnQuit.Subscribe(nullptr, [this] {
        Preferences::SetInt("coins", 7);
        Files::Write(DataDir() / "last", ToBytes("words"));
        // Posted while the app quits, so it must be dropped and not be run by the next start.
        MainThread::Post([] { ADD_FAILURE() << "posted in the run before"; });
    });
    Sequence(nullptr).AppendCallback([] { ADD_FAILURE() << "started in the run before"; });

    Restart();
    EXPECT_EQ(ReadText(DataDir() / "last"), "words");
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
    Step(2);
    // The frame count begins again at zero after the restart.
    EXPECT_EQ(Time::Frame(), 2);
}

TEST_F(LifecycleTest, WorkPostedOnAnotherThreadEndsTheMainThreadsWait)
{
    std::atomic<int> wakes = 0;
    std::thread::id wokenOn;
    // Called on the thread that posts, hence the atomic counter. The thread id needs no atomic, as
    // it is read only after the poster is joined.
    MainThread::OnPosted([&] {
        wokenOn = std::this_thread::get_id();
        ++wakes;
    });
    Journal journal;
    std::thread poster;
    for (const char* what : {"posted", "finished"})
    {
        const auto start = std::chrono::steady_clock::now();
        auto job = std::make_shared<BackgroundJob>();
        poster = std::thread([&journal, what, job] {
            if (std::string_view(what) == "posted")
                MainThread::Post([&journal, what] { journal.push_back(what); });
            else
                job->Finish([&journal, what] { journal.push_back(what); });
        });
        // A wait that is not woken would last the full minute, so staying under 30 seconds shows
        // that the post ended it.
        MainThread::WaitForPosted(std::chrono::minutes(1));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << what;
        // Taken before the join, because a joined thread no longer has an id.
        const std::thread::id posterId = poster.get_id();
        poster.join();
        EXPECT_EQ(wokenOn, posterId);
        // The journal is written here, on the main thread; the poster only hands over the work.
        MainThread::RunPosted();
    }
    // Removes the handler, which refers to local variables of this test.
    MainThread::OnPosted({});
    EXPECT_EQ(journal, (Journal{"posted", "finished"}));
    EXPECT_EQ(wakes, 2);
}

TEST_F(LifecycleTest, WorkThatAQuitLeavesBehindMayRunWhileTheProcessExits)
{
    // Runs the child as a new process from the start, so it does not inherit a fork of a program
    // with running threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitAndExitWhileAWorkerRuns = [this] {
        // A sink that holds memory of its own, as a test's does.
        Log::SetSink([held = std::string(100, 'x')](Log::Severity, std::string_view) {});
        static std::atomic<bool> running = false;
        Workers::Run([] {
            // Never ends, so the worker is still using the log, the paths and the sprites while
            // the process exits.
            for (int i = 0;; ++i)
            {
                Log::Info("{} {}", Paths::Assets().string(), Paths::Packaged().string());
                // Each is reported once.
                SpriteRasters::NaturalSize(Sprite::Art(fmt::format("missing-{}", i)));
                running = true;
                running.notify_all();
            }
        });
        // Blocks until the worker has been through the loop once, so that the quit really happens
        // during its work.
        running.wait(false);
        Quit();
        std::exit(0);
    };
    EXPECT_EXIT(quitAndExitWhileAWorkerRuns(), testing::ExitedWithCode(0), "");
}

TEST_F(LifecycleTest, ADownloadMayOutliveItsObjectAndTheApp)
{
    LoopbackServer server;
    for (const char* path : {"/orphan", "/kept", "/endless"})
        server.ServeBytes(path, Bytes(200'000, 1));
    server.SetFault(LoopbackServer::Fault::Stall);
    // Set for this path on its own, so it still stalls after the general fault is lifted below.
    server.SetFault(LoopbackServer::Fault::Stall, "/endless");

    Journal finished;
    Downloader& orphan = Root().AddChild<Downloader>("Orphan");
    orphan.Fetch(server.Url("/orphan"), &finished);
    const Task<> kept = Root().AddChild<Downloader>("Kept").Fetch(server.Url("/kept"), &finished);
    // Both requests must have reached the server, or the destroy would hit a download that has not
    // begun.
    while (server.Requests().size() < 2)
        std::this_thread::yield();

    orphan.GetNode().Destroy();
    // A frame of zero length, in which the destroyed node is actually removed.
    GetEngine().Step(0);
    server.SetFault(LoopbackServer::Fault::None);
    Await(kept);

    Root().AddChild<Downloader>("Late").Fetch(server.Url("/endless"), &finished);
    // The download is still stalled here, so the app ends with the request open.
    Restart();
    Step();
    // Neither the orphan nor the endless download may write its address.
    EXPECT_EQ(finished, Journal{server.Url("/kept")});
}

} // namespace
} // namespace pelmora::test
