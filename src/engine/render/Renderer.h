#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace pelmora
{

class DrawList;
class GpuTextures;

struct WindowSettings
{
    std::string title;
    int width = 450;
    int height = 800;
    /// Needs no display and is never seen. It takes the size of whatever is drawn.
    bool offscreen = false;
};

/// Owns the window and draws into it with OpenGL. Nothing of SDL is touched until it is opened, so a run that never
/// draws needs no graphics. One can be open at a time.
class Renderer
{
public:
    explicit Renderer(WindowSettings settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts SDL's video and makes the window, unless that is done. Throws `std::runtime_error`, with a message for
    /// the player, when there is no display or no OpenGL. It also draws, unseen, one small texture of each kind that
    /// the game uses, so that a software rasteriser compiles its shaders now, before the first frame, and not while
    /// the splash moves or during play.
    void Open();
    /// Null until it is open.
    SDL_Window* Window() const { return _window; }
    /// In pixels, which a dense display has more of than the window has points.
    Vec2 OutputSize() const;

    /// Opens the window if need be.
    void Draw(const DrawList& list);
    /// What was drawn last. Call it before `Present`.
    Bitmap ReadPixels();
    /// Waits until what was asked for has really been drawn, to measure that.
    void Finish();
    /// Waits for the frame to be drawn where the display would not, so that unfinished frames never pile up.
    void Present();
    /// The OpenGL implementation that draws, such as a software rasteriser; empty until the window is open.
    std::string DriverName() const;

private:
    void StartVideo();
    void Close();
    void WarmUp();

    WindowSettings _settings;
    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<GpuTextures> _textures;
    bool _presentWaits = true;
};

} // namespace pelmora
