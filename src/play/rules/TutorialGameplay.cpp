/*
 * Leads the player through a fixed series of lessons on one picture. `PrepareGame` and `StartGame`
 * start coroutines that load the record and then reset it; from there the stored step number
 * decides what `Click` and `Hint` accept and what `EnterStep` shows. An accepted find or the hint
 * lesson calls `CompleteStep`, which clears the lesson, pauses with the screen locked and moves on
 * through `AdvanceStep` to the next `EnterStep`. `_currentProgress` keeps a copy of the found
 * flags, so that `Continue` can restore them after a loss has deleted the stored record.
 */
#include "play/rules/TutorialGameplay.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "play/field/Field.h"
#include "play/field/PinchableScrollRect.h"
#include "play/level/Level.h"
#include "play/level/RuntimeLevelData.h"
#include "play/markers/ZoneCircle.h"
#include "play/rules/CommonRules.h"
#include "play/tutorial/GameTutorialView.h"
#include "play/tutorial/TapHand.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "progress/currency/LivesController.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelmora
{
namespace
{

/// These numbers are stored and reported.
enum Step
{
    FirstTap = 0,
    /// Reported, but it has no lesson.
    Skipped = 1,
    SecondTap = 2,
    // Taps on the picture are ignored in this step; only `Hint` completes it.
    HintLesson = 3,
    HintedFind = 4,
    // The order of the numbers matters: from this one on, any difference may be found and misses
    // cost lives.
    FreePlay = 5,
    LastFind = 6
};

constexpr std::string_view StepKey = "tutorial_step";
constexpr float StepPause = 0.5f;
constexpr float MarkerShowTime = 0.4f;
constexpr float TapCycleTime = 1.5f;
constexpr Vec2 HintHandOffset{-100, 200};
constexpr float HintHandAngle = -150;
constexpr float FreePlayIdleSeconds = 8;
constexpr float LastFindIdleSeconds = 5;

int CurrentStep()
{
    return Preferences::GetInt(StepKey);
}

void SetStep(int step)
{
    Preferences::SetInt(StepKey, step);
}

/// The rotation at which a hand points from the picture's centre to that place.
float AngleTowards(Vec2 position)
{
    // With x as the first argument the angle is measured from the y axis: (0, 1) gives 0 degrees,
    // (1, 0) gives -90 and (-1, 0) gives 90.
    return -std::atan2(position.x, position.y) * 180 / std::numbers::pi_v<float>;
}

std::string DifferencesLeftText(size_t count)
{
    constexpr std::string_view Placeholder = "{0}";
    std::string text = LocalizationManager::TranslateKey("tutorial_screen_message_1");
    // Only the first placeholder is replaced, so "{0} left" with 3 becomes "3 left"; a translation
    // without one is shown as it is.
    if (const size_t at = text.find(Placeholder); at != std::string::npos)
        text.replace(at, Placeholder.size(), std::to_string(count));
    return text;
}

} // namespace

TutorialGameplay::TutorialGameplay(std::shared_ptr<RuntimeLevelData> runtimeLevelData, Field& field,
                                   GameTutorialView& tutorialView)
    : _runtimeLevelData(std::move(runtimeLevelData)), _field(field), _tutorialView(tutorialView)
{}

bool TutorialGameplay::Completed()
{
    return PrefsExtensions::GetBool("tutorial_completed");
}

LevelInfoPtr TutorialGameplay::CurrentLevelInfo() const
{
    return _runtimeLevelData ? _runtimeLevelData->LevelInfo : nullptr;
}

void TutorialGameplay::PrepareGame()
{
    _routines.StartRoutine(Prepare());
}

Routine TutorialGameplay::Prepare()
{
    _screen->SetActiveMultitouch(true);
    ResetView();
    _maxLifeCount = CommonRules::MaxLives();

    // A repeated tutorial leaves the picture's own record alone.
    const bool isFirstTime = !ApplicationData::TutorShown();
    if (isFirstTime)
    {
        auto loading = MainManager::ProgressManager()->GetImageProgressDataAsync(CurrentLevelInfo()->key);
        _progressData = co_await loading;
    }
    // Covers both a repeated tutorial and a load that gave nothing, so the code below can rely on
    // a record.
    if (!_progressData)
        _progressData = std::make_shared<LevelProgressData>("tutorial");
    if (!_progressData->Started)
        _progressData->Lifes = _maxLifeCount;
    // Flags that are added here start as false, which means not found.
    _progressData->Progress.resize(_runtimeLevelData->Level->Zones().size());

    _currentLifeCount = _livesController->IsEnabled() ? _livesController->Count() : _progressData->Lifes;
    ShowLives();
    _field->OnMissTapEvent.Subscribe(this, [this](Node& parent, Vec2 point) {
        // Before free play a miss costs nothing, so no mark is shown for it either.
        if (_isStartedTutorial && CurrentStep() >= FreePlay)
            _field->ShowMissTap(parent, point);
    });
    _tutorialView->ActiveBackButtonText(isFirstTime);
    _tutorialView->ActiveUiElementsWrapper(true);
    OnGamePrepared.Raise();
}

void TutorialGameplay::StartGame()
{
    OnGameStarted.Raise();
    _routines.StartRoutine(StartTutorial());
}

Routine TutorialGameplay::StartTutorial()
{
    // Waits at least one frame, and then for as long as the field has no zones, because the
    // lessons need markers to point at.
    do
        co_await NextFrame();
    while (!_field->HasZones());

    _isStartedTutorial = true;
    _field->DeactivateAllZones();
    // Each start begins with the first lesson, whatever step was stored; `EnterStep` below reads
    // this value.
    SetStep(FirstTap);
    // The flags and lives are written after `RestartData`, so whatever it sets for them does not
    // last.
    _progressData->RestartData();
    _currentProgress.assign(_field->Zones().size(), false);
    _progressData->Progress = _currentProgress;
    // The count starts full even if `Prepare` took a lower one from the stock. With the stock
    // enabled, the first miss reads the real count again.
    _progressData->Lifes = _currentLifeCount = _maxLifeCount;

    ResetView();
    ShowLives();
    _tutorialView->ActiveBackButtonText(true);
    _tutorialView->ActiveUiElementsWrapper(true);
    _tutorialView->ActivePanelsGroup(true);

    _analytics->TutorialStart();
    EnterStep();
    // From here on `Prepare` treats the tutorial as a repeated one, and `ResetProgress` puts the
    // step back to the first.
    ApplicationData::SetTutorShown(true);
    MainManager::ProgressManager()->UnlockLevelEnergy(CurrentLevelInfo()->key);
}

void TutorialGameplay::Click(ICell* cell)
{
    const int step = CurrentStep();
    if (!_isStartedTutorial || step == HintLesson || _field->Zoom().IsPinching())
        return;
    // A find or a miss lands in one step with the end of the level that it brings.
    const Files::OneStep together;

    const ZoneCircle* taught = _field->GetNextZone();
    // Up to `HintedFind` only the taught zone is accepted, and a miss or another zone has no
    // effect. From `FreePlay` on, each zone and each miss counts.
    if (cell && (step >= FreePlay || (taught && taught->Zone() == cell->Zone())))
        OnHit(*cell);
    else if (!cell && step >= FreePlay)
        OnMiss();
}

void TutorialGameplay::OnHit(ICell& cell)
{
    AudioManager::Play(SoundClip::Select);
    OnClicked.Raise(&cell);
    cell.Complete(GameConstants::ZoneRegularColor);
    cell.Pair()->Complete(GameConstants::ZoneRegularColor);

    _progressData->SetZone(CommonRules::ZoneIndex(*_runtimeLevelData->Level, cell));
    MainManager::ProgressManager()->UpdateImageProgressAndSave(CurrentLevelInfo());
    // Copied after each find, because a loss deletes the stored record.
    _currentProgress = _progressData->Progress;

    // The step number changes only in a callback after the pause, so the test for `HintedFind`
    // below still sees the step in which this find was made.
    CompleteStep();
    if (CheckWin())
        GameEnd(EndGameVariant::COMPLETE);
    else if (CurrentStep() == HintedFind)
        ShowMessages();
}

void TutorialGameplay::OnMiss()
{
    const bool usesStock = _livesController->IsEnabled();
    bool isLost = false;
    if (usesStock)
    {
        // The stock loses the level when it cannot give a life, the other branch when the count
        // reaches 0: a miss at 1 life ends it there.
        isLost = !_livesController->TryUse(1);
        _currentLifeCount = _livesController->Count();
    }
    else
    {
        --_progressData->Lifes;
        isLost = --_currentLifeCount <= 0;
    }
    CommonRules::PlayMissFeedback();
    // With unlimited lives neither the display nor `isLost` matters.
    if (usesStock && _livesController->IsUnlimited())
        return;

    if (!isLost)
        return ShowLives();
    // The heart keeps its fill, since it is about to break.
    _field->UpdateLifeCounterView(static_cast<float>(_currentLifeCount));
    // The loss is announced before the stored record is deleted. `_progressData` and
    // `_currentProgress` stay in memory for `Continue`.
    GameEnd(EndGameVariant::FAILD_ATTEMPTS);
    MainManager::ProgressManager()->DeleteImageProgress(CurrentLevelInfo());
}

void TutorialGameplay::ShowLives()
{
    CommonRules::ShowLives(*_field, _currentLifeCount, _maxLifeCount);
}

bool TutorialGameplay::CheckWin() const
{
    // No record means not won, but an empty list of flags would count as won, so the list has to
    // be sized before this is asked.
    return _progressData && std::ranges::count(_progressData->Progress, false) == 0;
}

void TutorialGameplay::GameEnd(EndGameVariant variant)
{
    _screen->SetActiveMultitouch(false);
    OnGameEnded.Raise(variant);
}

bool TutorialGameplay::CanHint() const
{
    return _field && _field->HaveAnyZone();
}

void TutorialGameplay::Hint()
{
    AudioManager::Play(SoundClip::Hint);
    if (CurrentStep() == HintLesson)
    {
        // Leads to `HintedFind`, whose `EnterStep` places the actual hint once the pause is over.
        CompleteStep();
        _tutorialView->ActiveHeardView(true);
    }
    else if (CurrentStep() >= FreePlay)
        CommonRules::ShowHint(*_field);
}

void TutorialGameplay::EnterStep()
{
    // After the last find the step change still comes through here, but no marker is left to
    // teach.
    if (!_field->GetNextZone())
        return;
    switch (CurrentStep())
    {
    case FirstTap:
        // Zoom stays off through the lessons until `FreePlay` turns it on again. The rest of this
        // step is the same as for `SecondTap`.
        _tutorialView->ActivateZoom(false);
        [[fallthrough]];
    case SecondTap:
        _tutorialView->ActiveHeardView(false);
        _tutorialView->ActiveHintView(false);
        TeachTap();
        break;
    case HintLesson:
        _tutorialView->ActiveHeardView(false);
        TeachHint();
        break;
    case HintedFind:
        CommonRules::ShowHint(*_field);
        break;
    case FreePlay:
        _tutorialView->ActivateZoom(true);
        _tutorialView->Zoom().SetActive(true);
        // `HideTutorial` stops this on the next find, so the particles appear only after 8 seconds
        // without one. A miss does not restart the wait.
        _idleHint = _routines.StartRoutine(ShowIdleHint(FreePlayIdleSeconds));
        break;
    case LastFind:
        _idleHint = _routines.StartRoutine(ShowIdleHint(LastFindIdleSeconds));
        break;
    // Numbers above `LastFind` have no lesson of their own, yet `Click` and `Hint` go on treating
    // them as free play.
    default:
        break;
    }
}

void TutorialGameplay::CompleteStep()
{
    if (!_isStartedTutorial)
        return;
    // The taught gesture repeats forever, so it has to be killed here before the pause begins.
    HideTutorial();
    // Interactions stay disabled until the sequence is over, so that the same step is not
    // completed twice during the pause.
    _stepChange = NewLockingSequence().AppendInterval(StepPause);
    // The zoom-out runs before the step advances, so the hint lesson begins on the whole picture.
    if (CurrentStep() == SecondTap)
        _stepChange.Append(_tutorialView->Zoom().ZoomOut());
    _stepChange.AppendCallback([this] { AdvanceStep(); });
}

void TutorialGameplay::AdvanceStep()
{
    const int step = CurrentStep() + 1;
    // The number is reported before the gap is skipped: after `FirstTap`, 1 is reported but 2 is
    // stored, while after `SecondTap` both are 3.
    _analytics->TutorialEndStep(step, TutorialType::FULL_SCREEN);
    SetStep(step == Skipped ? SecondTap : step);
    EnterStep();
}

void TutorialGameplay::TeachTap()
{
    // `EnterStep` has made sure that there is a next marker. The callbacks below run again in each
    // loop, so they hold their own `Ref` to it.
    const Ref<ZoneCircle> marker = _field->GetNextZone();
    const Vec2 target = marker->GetNode().LocalPosition();
    _field->PrepareShadow(target, marker->GetNode().Size() * 2);

    const auto showMarkers = [this, marker] {
        marker->Show(GameConstants::ZoneHintColor);
        marker->Pair()->Show(GameConstants::ZoneHintColor);
        _tutorialView->SetTapHandAsLastSibling();
    };
    const auto hideMarkers = [marker] {
        marker->Hide();
        marker->Pair()->Hide();
    };
    // Both times count from the start of a cycle: the markers appear at 0.4, disappear at 1.5, and
    // the whole repeats until the sequence is killed.
    const Sequence cycle = Sequence(this)
                               .Append(_tutorialView->MoveTapHand(target))
                               .InsertCallback(MarkerShowTime, showMarkers)
                               .InsertCallback(TapCycleTime, hideMarkers)
                               .SetLoops(Tween::Forever);
    // The hand appears once, halfway between the centre and the target, so (200, 100) gives (100,
    // 50). Only the appended cycle repeats.
    _sequence = Sequence(this).Append(_tutorialView->ShowTapHand(target * 0.5f, AngleTowards(target))).Append(cycle);
}

void TutorialGameplay::TeachHint()
{
    TapHand& hand = _tutorialView->TapHandOnce();
    const Vec2 target = _tutorialView->HintGroup().GetNode().WorldPosition();
    // The offset is given in the view's own space, so it goes through the view's transform before
    // it is added to a world position.
    const Vec2 start = target + _tutorialView->GetNode().WorldTransform().ApplyToVector(HintHandOffset);
    _sequence =
        Sequence(this).Append(hand.Show(start, HintHandAngle)).Append(hand.Animation(target).SetLoops(Tween::Forever));
    _tutorialView->ActiveHintView(true);
}

void TutorialGameplay::ShowMessages()
{
    // Both texts are fetched while the sequence is being built, so the number is what the field
    // reports right after this find.
    _messages =
        NewLockingSequence()
            .Append(_tutorialView->ShowMessagePanel(LocalizationManager::TranslateKey("tutorial_screen_message")))
            .Append(_tutorialView->ShowMessagePanel(DifferencesLeftText(_field->GetNextZones().size())));
}

Routine TutorialGameplay::ShowIdleHint(float delay)
{
    co_await Seconds(delay);
    // A hint that the player has asked for keeps its ring.
    if (!_field->HaveAnyZone())
        co_return;
    ZoneCircle* marker = _field->GetNextZone();
    marker->ShowHintParticles();
    marker->Pair()->ShowHintParticles();
}

Sequence TutorialGameplay::NewLockingSequence()
{
    // The lock takes hold when the sequence is created and is released in `Finally`. That callback
    // captures a `Ref` to the screen and tests it, since the screen may be gone by then.
    _screen->DisableInteractions();
    return Sequence(this).Finally([screen = Ref<Screen>(*_screen)] {
        if (screen)
            screen->EnableInteractions();
    });
}

void TutorialGameplay::ResetProgress()
{
    if (ApplicationData::TutorShown())
        SetStep(FirstTap);
}

void TutorialGameplay::ContinueAfterLose(bool, bool)
{
    if (_runtimeLevelData)
        _routines.StartRoutine(Continue());
}

Routine TutorialGameplay::Continue()
{
    auto loading = MainManager::ProgressManager()->GetImageProgressDataAsync(CurrentLevelInfo()->key);
    const LevelProgressDataPtr record = co_await loading;
    // If no record comes back, the one in memory is played on.
    if (record)
        _progressData = record;
    _progressData->SetStatus(true, false);

    if (_currentLifeCount < _maxLifeCount)
    {
        // The video was watched for a life, so a shared stock gets it too.
        if (_livesController->IsEnabled())
            _livesController->Add(1);
        // With the stock enabled its count is read back after the addition; otherwise the life is
        // added here, so 0 becomes 1.
        _currentLifeCount = _livesController->IsEnabled() ? _livesController->Count() : _currentLifeCount + 1;
    }
    _field->OnAddMoreLife(_currentLifeCount, _maxLifeCount);
    _progressData->Lifes = _currentLifeCount;
    // A record fetched after the loss need not have the finds, so they come from the copy that
    // `OnHit` made.
    _progressData->Progress = _currentProgress;
    MainManager::ProgressManager()->UpdateImageProgressAndSave(CurrentLevelInfo());
    _runtimeLevelData->LevelProgressData = _progressData;

    _screen->SetActiveMultitouch(true);
    OnContinueAfterLose.Raise();
    _analytics->TutorialContinue();
}

void TutorialGameplay::OnStopGame(EndGameVariant variant)
{
    if (variant == EndGameVariant::QUIT)
        _analytics->TutorialEnd("skip");
}

void TutorialGameplay::OnCloseLooseWindow()
{
    _analytics->TutorialEnd("lose");
}

void TutorialGameplay::HideTutorial()
{
    _sequence.Kill();
    _idleHint.Stop();
    _tutorialView->HideTapHand();
    _tutorialView->HideZoomHand();
    _tutorialView->TapHandOnce().Hide();
}

// Brings the view to a plain state with the heart, hint and zoom enabled. It also hides the
// wrapper and the back button's text, so `Prepare` and `StartTutorial` turn those on afterwards.
void TutorialGameplay::ResetView()
{
    _idleHint.Stop();
    _tutorialView->StopAnimations();
    _tutorialView->ActiveUiElementsWrapper(false);
    _tutorialView->ActiveBackButtonText(false);
    _tutorialView->ActiveHeardView(true);
    _tutorialView->ActiveHintView(true);
    _tutorialView->ActivateZoom(true);
    _tutorialView->Zoom().SetActive(false);
}

void TutorialGameplay::Dispose()
{
    _isStartedTutorial = false;
    // Waiting routines would go on to use the pointers that are cleared below, so they are stopped
    // first.
    _routines.StopAllRoutines();
    // Killed while the field and the view are still referenced, because callbacks such as
    // `AdvanceStep` use both.
    for (const Sequence& animation : {_sequence, _stepChange, _messages})
        animation.Kill();
    if (_field)
        _field->OnMissTapEvent.Unsubscribe(this);
    if (_tutorialView)
        ResetView();
    ResetProgress();

    _progressData = nullptr;
    _runtimeLevelData = nullptr;
    _field = nullptr;
    _tutorialView = nullptr;
}

} // namespace pelmora
