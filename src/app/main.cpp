/*
 * Runs the desktop program: the flags fill the launch options and the window's settings, a host is
 * made from them, and the game starts inside it. An exception on the way is printed, shown to the
 * player and turned into a failing exit code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace pelmora;

    platform::LaunchOptions& launch = platform::Options();
    DesktopHost::Settings window{.title = "Pelmora"};

    CLI::App app("Pelmora: find the differences.", "pelmora");
    AddLaunchFlags(app, launch, window.size);
    CLI11_PARSE(app, argc, argv);
    // Copied only now, because the flags reach `launch` during the parsing.
    window.dataDir = launch.dataDir;

    try
    {
        DesktopHost host(window);
        StartGame();
        host.Run();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        // Started from the desktop, nobody reads the standard error.
        std::cerr << "pelmora: " << error.what() << '\n';
        ShowRefusal(window.title, error.what());
        return EXIT_FAILURE;
    }
}
