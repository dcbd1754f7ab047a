/*
 * Draws a `DrawList` through SDL's OpenGL renderer, in a window or offscreen. `Draw` opens the
 * window and renderer when needed, takes one step of the pending uploads, then clears and draws
 * batch by batch. The frame stays in the back buffer until `Present`, so `ReadPixels` belongs
 * between the two. `Close` drops the window and renderer but leaves SDL's video running, and a
 * later `Draw` opens them anew.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/GpuTextures.h"

#include <SDL.h>
#include <fmt/format.h>

namespace pelmora
{
namespace
{

constexpr const char* OffscreenDriver = "offscreen";

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver whose windows nobody can see.
bool FellBackOnInvisibleDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An invisible driver counts as a fallback only when it was not asked for by name.
    return (driver == OffscreenDriver || driver == "dummy") && !(asked && driver == asked);
}

void DrawBatch(SDL_Renderer* renderer, const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture)
{
    // The scissor's top edge in world space becomes its y on screen: at a height of 600, y 100
    // with height 50 ends at 150 and gives 450.
    const SDL_Rect scissor{static_cast<int>(batch.scissor.x), static_cast<int>(list.Size().y - batch.scissor.Max().y),
                           static_cast<int>(batch.scissor.width), static_cast<int>(batch.scissor.height)};
    SDL_RenderSetClipRect(renderer, &scissor);

    const DrawList::Point& first = list.Points()[batch.firstPoint];
    // Position, colour and uv lie interleaved in `Point`, so SDL gets a pointer to each in the
    // first point and steps by a whole point. The pointers start at the batch's own first point,
    // which is what its indices count from.
    constexpr int stride = sizeof first;
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                          static_cast<int>(batch.pointCount), &list.Indices()[batch.firstIndex],
                          static_cast<int>(batch.indexCount), sizeof(int));
}

/// A software rasteriser compiles shaders apart for textures that are mipmapped, smooth or sharp, and whose sides are
/// a power of two or not. The empty texture, drawn last, stands for drawing without one.
std::vector<Texture> KindsOfTexture()
{
    // The empty texture comes first here because `WarmUp` walks the list backwards. With the 16
    // combinations below there are 17 kinds.
    std::vector<Texture> kinds(1);
    for (const int width : {3, 4})
    {
        for (const int height : {3, 4})
        {
            for (const bool mipmapped : {true, false})
            {
                for (const bool smooth : {true, false})
                {
                    const Bitmap pixels(width, height, {255, 255, 255, 128});
                    const Texture& kind = kinds.emplace_back(mipmapped ? Texture(TexturePixels::Of(pixels))
                                                                       : Texture::FromRaster(pixels));
                    kind.SetSmooth(smooth);
                }
            }
        }
    }
    return kinds;
}

} // namespace

Renderer::Renderer(WindowSettings settings) : _settings(std::move(settings)) {}

Renderer::~Renderer()
{
    // The window and renderer must go before the video subsystem that they live in.
    Close();
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::StartVideo()
{
    // The override priority beats a driver set in the environment, which a plain `SDL_SetHint`
    // would not.
    if (_settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off by default once a render driver is named, as it is above, so it has
    // to be asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    if (FellBackOnInvisibleDriver())
    {
        // `_videoStarted` is not set yet, so the destructor would not undo this start.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
    _videoStarted = true;
    // An offscreen driver shows nothing and so has no display to wait for; `Present` then waits
    // for the drawing itself.
    _presentWaits = SDL_GetCurrentVideoDriver() != std::string_view(OffscreenDriver);
}

void Renderer::Open()
{
    if (_renderer)
        return;
    if (!_videoStarted)
        StartVideo();

    // SDL reads these attributes when it creates the window, so they have to be set before.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Uint32 onScreen = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _settings.width,
                               _settings.height, SDL_WINDOW_OPENGL | (_settings.offscreen ? 0 : onScreen));
    if (!_window)
        Fail("Cannot open an OpenGL window");

    _renderer = SDL_CreateRenderer(_window, -1, _settings.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer, static_cast<SDL_BlendMode>(GpuTextures::BlendMode())) != 0)
    {
        // `Open` returns early when there is a `_renderer`, so a half prepared one must not
        // outlive the failure.
        Close();
        Fail("Cannot draw with OpenGL");
    }
    _textures = std::make_unique<GpuTextures>(_renderer);
    WarmUp();
}

void Renderer::Close()
{
    // The textures go first: their destructor reads pixels back through the renderer's OpenGL
    // context, so that they can be uploaded again to the next renderer.
    _textures.reset();
    if (_renderer)
        SDL_DestroyRenderer(std::exchange(_renderer, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
}

Vec2 Renderer::OutputSize() const
{
    // The settings only stand in until there is a renderer; on a high-density display the real
    // output can have more pixels than the window's size says.
    int width = _settings.width;
    int height = _settings.height;
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Draw(const DrawList& list)
{
    if (_settings.offscreen && list.Size() != OutputSize())
    {
        // An offscreen surface keeps the size that it was made with.
        Close();
        // A list without any area still gets a surface of one pixel.
        _settings.width = std::max(1, static_cast<int>(list.Size().x));
        _settings.height = std::max(1, static_cast<int>(list.Size().y));
    }
    Open();
    _textures->UploadAsked();

    const Color background = list.Background();
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(background.r), Color::ToByte(background.g),
                           Color::ToByte(background.b), SDL_ALPHA_OPAQUE);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    for (const DrawList::Batch& batch : list.Batches())
    {
        SDL_Texture* texture = _textures->Get(batch.texture);
        // `Get` gives null both for the empty texture and for a failed upload. Only the first is
        // drawn, since a picture without its texture would show as plain coloured shapes.
        if (texture || batch.texture == Texture())
            DrawBatch(_renderer, list, batch, texture);
    }
}

void Renderer::WarmUp()
{
    const SDL_Rect corner{0, 0, 1, 1};
    // Clipping to one pixel keeps the cost down to preparing the shaders, rather than filling
    // pixels.
    SDL_RenderSetClipRect(_renderer, &corner);
    const SDL_Vertex triangle[] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                   {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                   {{0, 1}, {255, 255, 255, 255}, {0, 1}}};
    const std::vector<Texture> kinds = KindsOfTexture();
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind)
    {
        SDL_RenderGeometry(_renderer, _textures->Get(*kind), triangle, 3, nullptr, 0);
        // With batching on, SDL would otherwise hold the draws back.
        SDL_RenderFlush(_renderer);
    }
    // The first frame clears the corner again.
    Finish();
}

Bitmap Renderer::ReadPixels()
{
    Open();
    const Vec2 size = OutputSize();
    Bitmap frame(static_cast<int>(size.x), static_cast<int>(size.y));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.Data(), frame.Pitch()) != 0)
        Fail("Cannot read the frame back");
    // The frame is opaque, whatever alpha blending has left in the surface.
    for (Rgba& pixel : frame.Pixels())
        pixel.a = SDL_ALPHA_OPAQUE;
    return frame;
}

// Reading a single pixel back makes the processor wait until all drawing before it is done.
void Renderer::Finish()
{
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::string Renderer::DriverName() const
{
    constexpr unsigned RendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Without a renderer there may be no OpenGL context to ask. A null answer becomes an empty
    // string, because a `std::string` cannot be made from null.
    const unsigned char* name = _renderer && getString ? getString(RendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

void Renderer::Present()
{
    if (!_renderer)
        return;
    // Without this wait, frames could be queued faster than they are drawn.
    if (!_presentWaits)
        Finish();
    SDL_RenderPresent(_renderer);
}

} // namespace pelmora
