#pragma once

#include "engine/core/Event.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

class ICell;

/// The rules of one level, as the level controller, the field and the lose screen see them.
class IGameplay : public virtual Object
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

    Event<> OnFieldGenerated;
    Event<> OnGamePrepared;
    Event<> OnGameStarted;
    /// A judged tap: its marker, or null for a miss.
    Event<ICell*> OnClicked;
    Event<EndGameVariant> OnGameEnded;
    Event<> OnContinueAfterLose;

    virtual GameType CurrentGameType() const = 0;
    virtual LevelInfoPtr CurrentLevelInfo() const = 0;
    /// The record in use, which a continue replaces.
    virtual LevelProgressDataPtr ProgressData() const = 0;

    virtual void GenerateFiled() = 0;
    /// Sets up lives, time and flags, and ends by raising `OnGamePrepared`.
    virtual void PrepareGame() = 0;
    virtual void StartGame() = 0;
    /// Judges a tap on a marker or, with null, on the bare picture.
    virtual void Click(ICell* cell) = 0;
    virtual bool CheckWin() const = 0;
    virtual void GameEnd(EndGameVariant variant) = 0;
    virtual bool CanHint() const = 0;
    virtual void Hint() = 0;
    /// Erases the picture's stored progress.
    virtual void ResetProgress() = 0;
    virtual void ContinueAfterLose(bool getMoreLife, bool getMoreTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace pelmora
