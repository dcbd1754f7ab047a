/*
 * Owns the parts of one run and fixes the order in which they start, take their turn in a frame
 * and shut down. `Step` moves the clock and, unless paused, runs a frame from input through
 * updates, coroutines and tweens to layout and drawing. A frame reaches the renderer only if the
 * stage has been marked as changed. Screenshots use the same layout and draw list but leave the
 * frame count alone.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/render/Codecs.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/raster/Artwork.h"
#include "engine/render/text/Fonts.h"
#include "engine/tween/Tween.h"

#include <fstream>

namespace pelmora
{
namespace
{

constexpr const char* PreferencesFile = "preferences.json";
/// Resized hooks may resize other nodes. What has not settled after this many rounds goes on in the next frame.
constexpr int MaxLayoutRounds = 8;
/// How long a quit waits for work in flight. What is queued for writing is written in any case.
constexpr std::chrono::milliseconds WorkersPatienceAtQuit(250);

} // namespace

Engine::Engine(const Settings& settings)
    : _canvases(std::make_unique<CanvasTree>()), _drawList(std::make_unique<DrawList>())
{
    Memory::KeepLargeBlocksApart();
    // The data folder comes first, because the journal and the preferences live in it.
    Paths::OpenData(settings.dataDir.empty() ? Paths::DefaultData() : settings.dataDir);
    Files::KeepJournalIn(Paths::Data());
    Preferences::Open(Paths::Data() / PreferencesFile);
    _input = std::make_unique<Input>();
    _stage = std::make_unique<Stage>();
    _stage->SetScreenSize(settings.screenSize);
    Fonts::WarmUp();
    Artwork::LoadAhead();
}

Engine::~Engine()
{
    Log::Contain("Quit", [this] { _stage->OnQuit.Raise(); });
    // The stage goes while preferences and files are still open, so what the game saves during its
    // teardown can still be written. The data folder that both use closes last.
    _stage.reset();
    Coroutines::DestroyAll();
    Tweens::Clear();

    Http::Shutdown();
    Workers::Abandon(WorkersPatienceAtQuit);
    Preferences::Close();
    Files::Flush();
    MainThread::DiscardPosted();

    ResetStatics();
    Audio::SetSuspended(false);
    Audio::Shutdown();
    Paths::CloseData();
}

void Engine::SetRenderer(std::unique_ptr<Renderer> renderer)
{
    _renderer = std::move(renderer);
    Stage::MarkChanged();
}

void Engine::Step(double seconds)
{
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    if (_paused)
        _input->CancelPointers();
    else
        Log::Contain("Frame", [&] { RunFrame(seconds); });
}

void Engine::RunFrame(double seconds)
{
    Time::BeginFrame(seconds);
    // Canvases fit the new viewport before input is processed, so a press meets them at their
    // present size.
    FitCanvases();
    _input->Process();
    MainThread::RunPosted();
    _stage->Start();
    _stage->Update();
    Coroutines::ResumeWaiters();
    Tweens::Step(Time::Delta());
    _stage->LateUpdate();
    LayOut();
    Coroutines::ResumeAtEndOfFrame();
    Draw();
    _stage->DestroyPending();
    Coroutines::DestroyAbandoned();
}

void Engine::FitCanvases()
{
    if (std::exchange(_fittedViewport, _stage->Viewport()) != _stage->Viewport())
        CanvasTree::ScaleRoots(*_stage);
}

void Engine::LayOut()
{
    int round = 0;
    // A true `NotifyResized` is always followed by another refresh. In the eighth round the count
    // fails first, so no hooks run that would leave the layout stale.
    do
    {
        for (const auto& scene : _stage->Scenes())
            Layout::Refresh(scene->Root());
    } while (++round < MaxLayoutRounds && _stage->NotifyResized());
}

void Engine::Draw()
{
    // What waited for the end of the frame may have changed the layout once more.
    LayOut();
    if (!_stage->TakeChanged())
        return;
    // Counted even without a renderer, so `ChangedFrames` also works where nothing is drawn.
    ++_changedFrames;
    if (!_renderer)
        return;
    _canvases->Draw(*_stage, *_drawList);
    _renderer->Draw(*_drawList);
    _renderer->Present();
    // Handing the frame to the window is no part of the next frame's work.
    Label::DrawingEnded();
}

void Engine::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) == paused)
        return;

    _input->CancelPointers();
    Audio::SetSuspended(paused);
    Log::Contain("Pause", [&] { _stage->OnPause.Raise(paused); });
    // An app in the background may be ended without another word.
    Preferences::Save();
    // No frame runs while paused, so the mark lasts until the first one after the return, which
    // then redraws the screen.
    Stage::MarkChanged();
}

void Engine::SetFocused(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        Log::Contain("Focus", [&] { _stage->OnFocus.Raise(focused); });
}

void Engine::SaveScreenshot(const std::filesystem::path& file)
{
    if (!_renderer && !_screenshotRenderer)
        _screenshotRenderer = std::make_unique<Renderer>(WindowSettings{.offscreen = true});
    Renderer& renderer = _renderer ? *_renderer : *_screenshotRenderer;

    FitCanvases();
    LayOut();
    _canvases->Draw(*_stage, *_drawList, CanvasTree::Quality::Still);
    renderer.Draw(*_drawList);

    const Bytes png = Codecs::EncodePng(renderer.ReadPixels());
    // The flush is part of the condition, so an error met only when the buffer is written out is
    // reported too, like a file that would not open.
    if (!(std::ofstream(file, std::ios::binary) << AsText(png) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace pelmora
