/*
 * Reads the command line into the driver's settings, launches the game and serves commands from
 * standard input until they end. Answers go to standard output and a fatal error to standard
 * error, so the two do not mix.
 */
#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace pelmora;

    drive::Driver::Settings settings;
    std::optional<Vec2> size;

    CLI::App app("Plays Pelmora without a display, on a virtual clock.", "pelmora-drive");
    app.footer(drive::CommandSummary);
    AddLaunchFlags(app, settings.launch, size);
    // This option comes from AddLaunchFlags, so it can be looked up only after that call.
    app.get_option("--data-dir")->required();
    app.add_option_function<std::string>(
           "--now", [&](const std::string& text) { settings.now = DateTime::Parse(text); }, "Where the clock starts")
        ->type_name("TIME")
        ->check([](const std::string& text) {
            // For CLI11 an empty string means that the value is accepted.
            return DateTime::Parse(text) ? "" : "expected a time such as 2026-12-26T09:00:00";
        });
    app.add_flag("--offline", settings.offline, "Start without a network");
    app.add_option("--seed", settings.seed, "The seed of the game's random numbers");
    CLI11_PARSE(app, argc, argv);
    // Without a size on the command line, the default of the settings stays.
    settings.size = size.value_or(settings.size);

    // A reader that goes away must not keep the game from saving.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        // Lives inside the try block, so the game shuts down before main returns, and a failed
        // launch is reported below.
        drive::Driver driver(settings);
        drive::ServeCommands(driver, std::cin, std::cout);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "pelmora-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
