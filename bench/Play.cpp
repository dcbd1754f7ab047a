#include "app/Game.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "drive/Driver.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/input/Input.h"
#include "engine/core/Clock.h"
#include "engine/io/Paths.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Codecs.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "play/GameManager.h"
#include "play/field/Field.h"
#include "play/level/Level.h"
#include "play/markers/ZoneCircle.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "support/TestFiles.h"
#include "ui/views/TweenController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <numeric>
#include <unistd.h>

namespace pelmora
{
namespace
{

constexpr char PictureKey[] = "p2";

double MillisecondsOf(const Callback& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the program has allocated and not freed, of the heap.
double HeldMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

double Percentile(std::vector<double> values, int percent)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

/// What each frame of a scene took: its update, layout and draw list in processor time, and the whole frame, with
/// the renderer's drawing, in real time. The main thread's processor time in the whole frame, uploads included, is
/// what a busy machine stretches least.
struct FrameTimes
{
    std::vector<double> work;
    std::vector<double> whole;
    std::vector<double> mainThread;

    /// Keeps the frames of every run.
    void Add(const FrameTimes& run)
    {
        work.insert(work.end(), run.work.begin(), run.work.end());
        whole.insert(whole.end(), run.whole.begin(), run.whole.end());
        mainThread.insert(mainThread.end(), run.mainThread.begin(), run.mainThread.end());
    }

    void Report(benchmark::State& state, const std::string& scene) const
    {
        state.counters[scene + "P99Ms"] = Percentile(work, 99);
        state.counters[scene + "WorstMs"] = work.empty() ? 0 : std::ranges::max(work);
        state.counters[scene + "WholeWorstMs"] = whole.empty() ? 0 : std::ranges::max(whole);
        state.counters[scene + "WholeP99Ms"] = Percentile(whole, 99);
        state.counters[scene + "MainThreadWorstMs"] = mainThread.empty() ? 0 : std::ranges::max(mainThread);
    }
};

/// The two JPEGs of a level file.
struct LevelPictures
{
    static constexpr std::string_view ClassName = Level::ClassName;
    void Describe(nrbf::Members& member)
    {
        member("_imageBytes1", top);
        member("_imageBytes2", bottom);
        member("_zones", zones);
    }

    static std::shared_ptr<LevelPictures> Load()
    {
        const Bytes file = test::ReadBytes(Paths::Packaged() / "Levels" / (std::string(PictureKey) + ".level"));
        return nrbf::Read<std::shared_ptr<LevelPictures>>(file);
    }

    Bytes top;
    Bytes bottom;
    std::vector<std::shared_ptr<Zone>> zones;
};

/// The whole game of a new player, in the menu, with only its packaged pictures.
class Player
{
public:
    explicit Player(const std::string& server = "http://127.0.0.1:9") : game(Settings(server))
    {
        if (game.WaitUntil([](const auto& state) { return state.FindTappable("Accept") != nullptr; }, 10))
            game.Tap("Accept");
        if (!game.WaitUntil([](const auto& state) { return state.screen == "Menu"; }))
            throw std::runtime_error("the menu did not come");
        game.Wait(2);
    }

    /// Returns once the markers exist. Where frames are drawn, the first of them takes the tap's work too.
    void OpenLevel(const std::string& key = PictureKey)
    {
        const auto tap = [key] {
            Inject<GameManager>()->StartGame(MainManager::ProgressManager()->GetLevelInfo(key), "none");
        };
        if (_renderer)
            _inNextFrame = tap;
        else
            tap();
        for (int frame = 0; !field->HasZones(); ++frame)
        {
            if (frame > 600)
                throw std::runtime_error("the level did not open");
            if (_renderer)
                Step(1);
            else
                game.Wait(Simulator::FrameSeconds);
        }
    }

    /// Opens the level and watches its pictures fade in. Returns what each frame took.
    FrameTimes OpenAndShow(const std::string& key)
    {
        _frames = {};
        OpenLevel(key);
        Step(60);
        return std::exchange(_frames, {});
    }

    void ToMenu()
    {
        Inject<TweenController>()->FromGameToMenu();
        Step(60);
        _frames = {};
    }

    /// Each frame is drawn by `renderer` too.
    void DrawWith(Renderer& renderer) { _renderer = &renderer; }

    /// Finds, a miss, a hint and every kind of zoom. Returns what each frame took.
    FrameTimes Play()
    {
        const Node& screen = field->GetNode();
        for (int zone = 0; zone < 3; ++zone)
            Tap(field->Zones()[zone]->GetNode().WorldPosition());
        Tap(screen.Find("Viewport")->WorldRect().PointAt({0.99f, 0.05f}));
        Tap(screen.Find("Hint")->WorldRect().Center());
        Tap(screen.Find("Zoom")->WorldRect().Center());

        const Vec2 center = screen.Find("Viewport")->WorldRect().Center();
        Slide({center}, {{3, 2}});
        Slide({center - Vec2{100, 0}, center + Vec2{100, 0}}, {{2, 0}, {-2, 0}});
        Input::Current().Wheel(center, {0, 10});
        Step(60);
        return std::exchange(_frames, {});
    }

    /// Finds the rest and watches the win screen come. Returns what each frame took.
    FrameTimes Win()
    {
        for (const Ref<ZoneCircle>& zone : field->Zones())
        {
            if (zone && !zone->IsCompleted())
                Tap(zone->GetNode().WorldPosition());
        }
        Step(240);
        return std::exchange(_frames, {});
    }

    void DrawFrames(int frames = 1)
    {
        Step(frames);
        _frames = {};
    }

private:
    drive::Driver::Settings Settings(const std::string& server) const
    {
        drive::Driver::Settings settings;
        settings.launch.dataDir = _folder.Path();
        settings.launch.server = server;
        settings.start = [] {
            ApplicationData::SetTutorShown(true);
            StartGame();
        };
        return settings;
    }

    void Step(int frames)
    {
        while (frames-- > 0)
        {
            // What the workers do meanwhile is no part of a frame.
            BackgroundJob::WaitForAll(std::chrono::seconds(10));
            const auto start = std::chrono::steady_clock::now();
            const double work = Clock::ThreadMilliseconds();
            if (const Callback before = std::exchange(_inNextFrame, nullptr))
                before();
            game.GetEngine().Step(Simulator::FrameSeconds);
            _tree.Draw(game.GetEngine().GetStage(), _list);
            _frames.work.push_back(Clock::ThreadMilliseconds() - work);
            if (!_renderer)
                continue;
            _renderer->Draw(_list);
            _renderer->Finish();
            _frames.whole.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            _frames.mainThread.push_back(Clock::ThreadMilliseconds() - work);
        }
    }

    void Tap(Vec2 point)
    {
        Input::Current().Press(0, point);
        Step(1);
        Input::Current().Release(0);
        Step(45);
    }

    /// Each finger moves by its step in every frame.
    void Slide(std::vector<Vec2> fingers, const std::vector<Vec2>& steps)
    {
        for (size_t i = 0; i < fingers.size(); ++i)
            Input::Current().Press(i, fingers[i]);
        for (int frame = 0; frame < 30; ++frame)
        {
            for (size_t i = 0; i < fingers.size(); ++i)
                Input::Current().Move(i, fingers[i] += steps[i]);
            Step(1);
        }
        for (size_t i = 0; i < fingers.size(); ++i)
            Input::Current().Release(i);
        Step(30);
    }

    test::TempFolder _folder;

public:
    drive::Driver game;
    Inject<Field> field;

private:
    CanvasTree _tree;
    DrawList _list;
    Renderer* _renderer = nullptr;
    Callback _inNextFrame;
    FrameTimes _frames;
};

/// From the launch to the markers. `timesDecoding` should stay at 2 or less.
void OpenCachedLevel(benchmark::State& state)
{
    Player player;
    const std::shared_ptr<LevelPictures> pictures = LevelPictures::Load();
    double decoding = 0;
    double opening = 0;
    for (auto _ : state)
    {
        decoding += MillisecondsOf([&] {
            benchmark::DoNotOptimize(std::pair(Codecs::Decode(pictures->top), Codecs::Decode(pictures->bottom)));
        });
        const double took = MillisecondsOf([&] { player.OpenLevel(); });
        opening += took;
        state.SetIterationTime(took / 1000);
        player.game.Wait(1);
        Inject<TweenController>()->FromGameToMenu();
        player.game.Wait(1);
    }
    state.counters["decodingMs"] = decoding / state.iterations();
    state.counters["timesDecoding"] = opening / decoding;
}
BENCHMARK(OpenCachedLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

/// The renderer is made before the game, whose first frames warm it as the splash does.
constexpr int FramesOfTheSplash = 60;

/// Update, layout and draw list of a frame, then the whole frame with the software renderer at 450 x 975: while
/// playing and zooming, and while the win screen comes, over three runs.
void PlayAndZoomFrames(benchmark::State& state)
{
    Renderer renderer({.width = 450, .height = 975, .offscreen = true});
    FrameTimes zoom;
    FrameTimes win;
    for (auto _ : state)
    {
        Player player;
        player.DrawWith(renderer);
        player.DrawFrames(FramesOfTheSplash);
        player.OpenLevel();
        player.DrawFrames(60);

        const FrameTimes played = player.Play();
        zoom.Add(played);
        win.Add(player.Win());
        state.SetIterationTime(std::accumulate(played.work.begin(), played.work.end(), 0.0) / played.work.size() /
                               1000);
    }
    zoom.Report(state, "zoom");
    win.Report(state, "win");
    state.SetLabel(renderer.DriverName());
}
BENCHMARK(PlayAndZoomFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// Whole frames from the tap that opens a level to its pictures shown in full, with the software renderer at 450 x
/// 975, for three levels; the first is the first of the program's run. The time shown is the longest.
void OpeningALevel(benchmark::State& state)
{
    Renderer renderer({.width = 450, .height = 975, .offscreen = true});
    FrameTimes opening;
    double first = 0;
    for (auto _ : state)
    {
        Player player;
        player.DrawWith(renderer);
        player.DrawFrames(FramesOfTheSplash);
        for (const char* key : {"p2", "p3", "p4"})
        {
            const FrameTimes run = player.OpenAndShow(key);
            for (size_t i = 0; i < run.whole.size(); ++i)
                std::fprintf(stderr, "%zu:%.1f/%.1f/%.1f ", i, run.whole[i], run.work[i], run.mainThread[i]);
            std::fprintf(stderr, "\n");
            first = first > 0 ? first : std::ranges::max(run.whole);
            opening.Add(run);
            player.ToMenu();
        }
        state.SetIterationTime(std::ranges::max(opening.whole) / 1000);
    }
    opening.Report(state, "opening");
    state.counters["firstWholeWorstMs"] = first;
    state.SetLabel(renderer.DriverName());
}
BENCHMARK(OpeningALevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// Resident memory after one level and after 200 more, each downloaded from the server that `BENCH_SERVER` names,
/// and drawn. Each figure is the median of readings taken once the workers are done, since a reading at one instant
/// may fall among passing buffers.
void TwoHundredLevels(benchmark::State& state)
{
    const char* server = std::getenv("BENCH_SERVER");
    if (!server)
        return state.SkipWithError("BENCH_SERVER names no content server");
    Renderer renderer({.width = 450, .height = 975, .offscreen = true});
    for (auto _ : state)
    {
        Player player(server);
        if (!player.game.WaitUntil([](const auto&) { return MainManager::DataManager()->IsLibraryUpdated(); }, 120))
            return state.SkipWithError("the library did not come");
        player.DrawWith(renderer);
        const auto settledMegabytes = [&player] {
            std::vector<double> readings;
            for (int reading = 0; reading < 7; ++reading)
            {
                player.DrawFrames(15);
                readings.push_back(ResidentMegabytes());
            }
            return Percentile(readings, 50);
        };
        for (int level = 0; level <= 200; ++level)
        {
            player.OpenLevel(fmt::format("p{}", 21 + level));
            player.DrawFrames();
            player.game.Wait(0.5);
            Inject<TweenController>()->FromGameToMenu();
            player.game.Wait(1);
            player.DrawFrames();
            if (level == 0)
            {
                state.counters["afterOneMb"] = settledMegabytes();
                state.counters["heldAfterOneMb"] = HeldMegabytes();
            }
        }
        state.counters["afterMoreMb"] = settledMegabytes();
        state.counters["heldAfterMoreMb"] = HeldMegabytes();
    }
}
BENCHMARK(TwoHundredLevels)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace pelmora
