// An empty window drawn with the game's OpenGL renderer: the memory that any window costs, to compare the game with.

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

// A signal handler may write only a few kinds of object, and this type is one of them.
volatile std::sig_atomic_t quitSignalled = 0;

} // namespace

int main(int argc, char** argv)
{
    // The size is taken only when both numbers are given; a lone width leaves both defaults in
    // place.
    const int width = argc > 2 ? std::atoi(argv[1]) : 450;
    const int height = argc > 2 ? std::atoi(argv[2]) : 975;
    // Installed before SDL starts, because SDL claims these signals only while they have their
    // default handling, and would turn them into quit events that the loop below does not read.
    std::signal(SIGTERM, [](int) { quitSignalled = 1; });
    std::signal(SIGINT, [](int) { quitSignalled = 1; });

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "bench-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window =
        SDL_CreateWindow("Window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer)
    {
        std::fprintf(stderr, "bench-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetRenderDrawColor(renderer, 246, 245, 251, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Written after the first frame is presented, so a program that reads stderr knows when to
    // measure.
    std::fprintf(stderr, "shown\n");

    // The wait ends after 100 ms at the latest, which bounds how long a signal goes unnoticed.
    while (!quitSignalled)
        SDL_WaitEventTimeout(nullptr, 100);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
