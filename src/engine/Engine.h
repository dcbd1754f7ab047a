#pragma once

#include "engine/canvas/input/Input.h"
#include "engine/scene/Stage.h"

#include <filesystem>

namespace pelmora
{

class CanvasTree;
class DrawList;
class Renderer;

/// One run of the app: it starts the files, the stage, the input and the drawing, steps the frames, and shuts
/// everything down in order. There is one at a time, and another may follow it in the same process.
class Engine
{
public:
    struct Settings
    {
        /// Empty for the user's own data folder.
        std::filesystem::path dataDir;
        /// In pixels.
        Vec2 screenSize{450, 975};
    };

    /// Throws `std::runtime_error`, with a message for the user, when the data folder is unwritable or in use.
    explicit Engine(const Settings& settings);
    /// The ordinary shutdown: tells the game, destroys it, finishes its writes and resets every static.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Stage& GetStage() { return *_stage; }
    Input& GetInput() { return *_input; }

    /// Frames are drawn by this renderer from now on, whenever something has changed. Without one nothing is drawn.
    void SetRenderer(std::unique_ptr<Renderer> renderer);

    /// Runs one frame, and lets as much time pass on a virtual clock. While paused, only the time passes.
    void Step(double seconds);

    /// Sends the app to the background or brings it back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);

    /// How many frames had something new to show.
    int ChangedFrames() const { return _changedFrames; }
    /// Draws the present state without a window and writes it as PNG. Throws `std::runtime_error` if it cannot.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void RunFrame(double seconds);
    void FitCanvases();
    void LayOut();
    void Draw();

    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Input> _input;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Renderer> _screenshotRenderer;
    std::unique_ptr<CanvasTree> _canvases;
    std::unique_ptr<DrawList> _drawList;
    Rect _fittedViewport;
    int _changedFrames = 0;
    bool _paused = false;
    bool _focused = true;
};

} // namespace pelmora
