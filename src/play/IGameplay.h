#pragma once

namespace pelmora
{

/// The rules of one level, as the level controller, the field and the lose screen see them.
class IGameplay
{
public:
    /// The kind of a picture, which decides the rules that it is played by.
    enum class GameType
    {
        REGULAR = 0,
        BONUS = 1,
        DAILY = 2,
        TUTORIAL = 3,
        PREMIUM = 4,
        TIME = 5,
        NONE = 6
    };

    /// How a level ended.
    enum class EndGameVariant
    {
        COMPLETE = 0,
        QUIT = 1,
        FAILD_ATTEMPTS = 2,
        TIME_OVER = 3
    };

    virtual ~IGameplay() = default;

    // UNBUILT: the operations.
};

} // namespace pelmora
