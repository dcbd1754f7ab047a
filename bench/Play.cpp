#include "app/Game.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "drive/Driver.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/input/Input.h"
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

/// Processor time of this thread, which a busy machine does not stretch.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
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
/// the renderer's drawing, in real time.
struct FrameTimes
{
    std::vector<double> work;
    std::vector<double> whole;

    /// Keeps each frame's best of the runs, which leaves out what the machine did meanwhile.
    void KeepBest(const FrameTimes& run)
    {
        const auto best = [](std::vector<double>& kept, const std::vector<double>& other) {
            kept.resize(other.size(), std::numeric_limits<double>::max());
            std::ranges::transform(kept, other, kept.begin(), std::ranges::min);
        };
        best(work, run.work);
        best(whole, run.whole);
    }

    void Report(benchmark::State& state, const std::string& scene) const
    {
        state.counters[scene + "P99Ms"] = Percentile(work, 99);
        state.counters[scene + "WorstMs"] = std::ranges::max(work);
        state.counters[scene + "WholeWorstMs"] = whole.empty() ? 0 : std::ranges::max(whole);
        state.counters[scene + "WholeP99Ms"] = Percentile(whole, 99);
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

    /// Returns once the markers exist.
    void OpenLevel(const std::string& key = PictureKey)
    {
        Inject<GameManager>()->StartGame(MainManager::ProgressManager()->GetLevelInfo(key), "none");
        for (int frame = 0; !field->HasZones(); ++frame)
        {
            if (frame > 600)
                throw std::runtime_error("the level did not open");
            game.Wait(Simulator::FrameSeconds);
        }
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

    void DrawOneFrame()
    {
        Step(1);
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
            const auto start = std::chrono::steady_clock::now();
            const double work = ThreadMilliseconds();
            game.GetEngine().Step(Simulator::FrameSeconds);
            _tree.Draw(game.GetEngine().GetStage(), _list);
            _frames.work.push_back(ThreadMilliseconds() - work);
            if (!_renderer)
                continue;
            _renderer->Draw(_list);
            _renderer->Finish();
            _frames.whole.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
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

/// Update, layout and draw list of a frame, then the whole frame with the software renderer at 450 x 975: while
/// playing and zooming, and while the win screen comes. Each frame counts with its best of the runs.
void PlayAndZoomFrames(benchmark::State& state)
{
    Renderer renderer({.width = 450, .height = 975, .offscreen = true});
    FrameTimes zoom;
    FrameTimes win;
    for (auto _ : state)
    {
        Player player;
        player.OpenLevel();
        player.game.Wait(1);
        player.DrawWith(renderer);
        // The screen is drawn before play begins.
        player.DrawOneFrame();

        const FrameTimes played = player.Play();
        zoom.KeepBest(played);
        win.KeepBest(player.Win());
        state.SetIterationTime(std::accumulate(played.work.begin(), played.work.end(), 0.0) / played.work.size() /
                               1000);
    }
    zoom.Report(state, "zoom");
    win.Report(state, "win");
    state.SetLabel(renderer.DriverName());
}
BENCHMARK(PlayAndZoomFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// Resident memory after one level and after 200 more, each downloaded from the server that `BENCH_SERVER` names,
/// and drawn.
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
        for (int level = 0; level <= 200; ++level)
        {
            player.OpenLevel(fmt::format("p{}", 21 + level));
            player.DrawOneFrame();
            player.game.Wait(0.5);
            Inject<TweenController>()->FromGameToMenu();
            player.game.Wait(1);
            player.DrawOneFrame();
            if (level == 0)
            {
                state.counters["afterOneMb"] = ResidentMegabytes();
                state.counters["heldAfterOneMb"] = HeldMegabytes();
            }
        }
        state.counters["afterMoreMb"] = ResidentMegabytes();
        state.counters["heldAfterMoreMb"] = HeldMegabytes();
    }
}
BENCHMARK(TwoHundredLevels)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace pelmora
