#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "play/IGameplay.h"

#include <vector>

namespace pelmora
{

class AnalyticsController;
class Field;
class GameTutorialView;
class LivesController;
class Screen;
struct RuntimeLevelData;

/// The rules of the played tutorial: two taps shown by a hand, a lesson on the hint button, a hinted find, and then
/// free play with lives. It always begins at its first step.
class TutorialGameplay : public IGameplay
{
public:
    TutorialGameplay(std::shared_ptr<RuntimeLevelData> runtimeLevelData, Field& field, GameTutorialView& tutorialView);

    static bool Completed();

    GameType CurrentGameType() const override { return GameType::TUTORIAL; }
    LevelInfoPtr CurrentLevelInfo() const override;
    LevelProgressDataPtr ProgressData() const override { return _progressData; }

    void GenerateFiled() override { ResetProgress(); }
    void PrepareGame() override;
    void StartGame() override;
    void Click(ICell* cell) override;
    bool CheckWin() const override;
    void GameEnd(EndGameVariant variant) override;
    bool CanHint() const override;
    void Hint() override;
    /// Forgets the step; the picture's progress stays.
    void ResetProgress() override;
    /// Always gives one more try, whatever is asked for.
    void ContinueAfterLose(bool getMoreLife, bool getMoreTime) override;
    void Dispose() override;

    void OnStopGame(EndGameVariant variant);
    void OnCloseLooseWindow();

private:
    Routine Prepare();
    Routine StartTutorial();
    Routine Continue();

    void OnHit(ICell& cell);
    void OnMiss();
    void ShowLives();

    void EnterStep();
    void CompleteStep();
    void AdvanceStep();
    void TeachTap();
    void TeachHint();
    void ShowMessages();
    Routine ShowIdleHint(float delay);
    /// Locks input until the sequence has ended or is killed.
    Sequence NewLockingSequence();

    void HideTutorial();
    void ResetView();

    Inject<Screen> _screen;
    Inject<LivesController> _livesController;
    Inject<AnalyticsController> _analytics;
    LevelProgressDataPtr _progressData;
    std::shared_ptr<RuntimeLevelData> _runtimeLevelData;
    Ref<Field> _field;
    Ref<GameTutorialView> _tutorialView;
    RoutineRunner _routines;
    RoutineHandle _idleHint;
    /// The lesson of the current step.
    Sequence _sequence;
    Sequence _stepChange;
    Sequence _messages;
    int _maxLifeCount = 1;
    int _currentLifeCount = 0;
    /// The flags after the last hit, which a continue brings back.
    std::vector<bool> _currentProgress;
    bool _isStartedTutorial = false;
};

} // namespace pelmora
