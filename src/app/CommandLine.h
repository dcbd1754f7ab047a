/*
 * Binds command-line flags to the caller's launch options and window size. The options keep
 * references to both objects, so these must outlive the parsing of the arguments.
 */
#pragma once

#include "engine/DesktopHost.h"
#include "engine/io/Http.h"
#include "platform/Platform.h"

#include <CLI/CLI.hpp>

namespace pelmora
{

/// Adds the flags that the game and its driver share. Only a program's main.cpp includes this, as it is slow to build.
inline void AddLaunchFlags(CLI::App& app, platform::LaunchOptions& launch, std::optional<Vec2>& size)
{
    // CLI11 takes an empty string from a check as a pass and any other text as the error to show.
    const auto checkServer = [](const std::string& url) {
        return Http::HostOf(url) ? "" : "expected an http or https address";
    };
    const auto checkSize = [](const std::string& text) {
        return ParseScreenSize(text) ? "" : "expected a size such as 450x975, from 100 to 4096 pixels a side";
    };

    app.add_option("--server", launch.server, "The content server's address")->type_name("URL")->check(checkServer);
    app.add_option("--data-dir", launch.dataDir, "Where progress and downloads are kept")->type_name("DIR");
    app.add_option("--lang", launch.language, "A language in place of the locale's, such as de")->type_name("CODE");
    app.add_flag("--dark", launch.dark, "Behave as a device in night mode");
    // The check has already accepted the text when this runs, so the parse yields a size. Without
    // the flag, the caller's value stays as it was.
    app.add_option_function<std::string>(
           "--size", [&size](const std::string& text) { size = ParseScreenSize(text); }, "The window's size in pixels")
        ->type_name("WxH")
        ->check(checkSize);
    // A name without dashes makes this a positional argument.
    app.add_option("link", launch.link, "A link to open, such as differences://page?id=KEY")->type_name("");
}

} // namespace pelmora
