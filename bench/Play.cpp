#include "app/Game.h"
#include "app/MainManager.h"
#include "drive/Driver.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Codecs.h"
#include "engine/render/DrawList.h"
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
#include <numeric>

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
    Player() : game(Settings())
    {
        if (game.WaitUntil([](const auto& state) { return state.FindTappable("Accept") != nullptr; }, 10))
            game.Tap("Accept");
        if (!game.WaitUntil([](const auto& state) { return state.screen == "Menu"; }))
            throw std::runtime_error("the menu did not come");
        game.Wait(2);
    }

    /// Returns once the markers exist.
    void OpenLevel()
    {
        Inject<GameManager>()->StartGame(MainManager::ProgressManager()->GetLevelInfo(PictureKey), "none");
        for (int frame = 0; !field->HasZones(); ++frame)
        {
            if (frame > 600)
                throw std::runtime_error("the level did not open");
            game.Wait(Simulator::FrameSeconds);
        }
    }

    /// Finds, a miss, a hint and every kind of zoom. Returns what each frame took.
    std::vector<double> Play()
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
        return _frames;
    }

private:
    drive::Driver::Settings Settings() const
    {
        drive::Driver::Settings settings;
        settings.launch.dataDir = _folder.Path();
        settings.launch.server = "http://127.0.0.1:9";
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
            _frames.push_back(MillisecondsOf([this] {
                game.GetEngine().Step(Simulator::FrameSeconds);
                _tree.Draw(game.GetEngine().GetStage(), _list);
            }));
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
    std::vector<double> _frames;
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

/// Update, layout and draw list. `worstFrameMs` should stay at 2 or less. Each frame counts with its best of the runs,
/// which leaves out what the machine did meanwhile.
void PlayAndZoomFrames(benchmark::State& state)
{
    std::vector<double> best;
    for (auto _ : state)
    {
        Player player;
        player.OpenLevel();
        player.game.Wait(1);
        // The screen is drawn before play begins.
        CanvasTree tree;
        DrawList list;
        tree.Draw(player.game.GetEngine().GetStage(), list);

        const std::vector<double> frames = player.Play();
        best.resize(frames.size(), std::numeric_limits<double>::max());
        std::ranges::transform(best, frames, best.begin(), std::ranges::min);
        state.SetIterationTime(std::accumulate(frames.begin(), frames.end(), 0.0) / frames.size() / 1000);
    }
    state.counters["worstFrameMs"] = std::ranges::max(best);
}
BENCHMARK(PlayAndZoomFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace pelmora
