#pragma once

#include "engine/core/Random.h"
#include "engine/io/JsonFwd.h"

#include <string>

namespace pelmora::crash
{

/// The moments of play at which a kill is aimed.
enum class Moment
{
    Frame,
    Save,
    Download,
    Win
};

std::string_view NameOf(Moment moment);

/// Chooses what to do next from the driver's answer to `state`: it plays the pictures through, and now and then
/// wanders off through the menus and windows. The same seed and the same screens give the same commands.
class Player
{
public:
    struct Move
    {
        /// One or more driver commands, a line each.
        std::string commands;
        /// What the commands set going.
        Moment moment = Moment::Frame;
    };

    explicit Player(Random& random) : _random(random) {}

    Move Next(const Json& state);

private:
    Move InLevel(const Json& state, const Json& level);
    Move InWindow(const Json& state);
    Move InMenu(const Json& state);
    Move TapAny(const Json& state);
    Move Now(const std::string& command, Moment moment);

    Random& _random;
};

} // namespace pelmora::crash
