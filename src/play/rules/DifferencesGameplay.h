#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "play/IGameplay.h"

namespace pelmora
{

class AdsManager;
class EventInfo;
class Field;
class LivesController;
class ZoneCircle;
struct RuntimeLevelData;

/// The rules of every level but the tutorial: they judge taps, spend lives, place hints, collect the item of a timed
/// event, and put a lost level back as it was when the player continues it.
class DifferencesGameplay : public IGameplay
{
public:
    /// The record in `runtimeData` has one flag for each zone.
    DifferencesGameplay(std::shared_ptr<RuntimeLevelData> runtimeData, Field& field);

    /// From the collections or from the library, as the picture asks; null for an unknown picture.
    static Task<LevelProgressDataPtr> FetchRecord(const LevelInfo& picture);

    GameType CurrentGameType() const override { return _gameType; }
    LevelInfoPtr CurrentLevelInfo() const override;
    LevelProgressDataPtr ProgressData() const override;

    void GenerateFiled() override { OnFieldGenerated.Raise(); }
    void PrepareGame() override;
    void StartGame() override;
    void Click(ICell* cell) override;
    bool CheckWin() const override;
    void GameEnd(EndGameVariant variant) override;
    bool CanHint() const override;
    void Hint() override;
    void ResetProgress() override;
    void ContinueAfterLose(bool getMoreLife, bool getMoreTime) override;
    /// Also drops a continue that still waits for its record.
    void Dispose() override;

private:
    void Miss();
    void Hit(ICell& cell);
    void ShowLives() const;
    void AddLife();
    void Resume(const LevelProgressDataPtr& fresh, bool getMoreLife, bool getMoreTime);

    bool HidesEventItem(int zoneIndex) const;
    void ShowEventItem(ZoneCircle& marker);
    void CollectEventItem() const;

    Inject<AdsManager> _adsManager;
    Inject<LivesController> _livesController;
    std::shared_ptr<RuntimeLevelData> _runtimeData;
    Ref<Field> _field;
    GameType _gameType;
    /// The event whose item hides in this picture, or null.
    std::shared_ptr<EventInfo> _currentEvent;
    Sequence _collectSequence;
    int _maxLifeCount = 1;
    int _currentLifeCount = 0;
    bool _isRunning = false;
};

} // namespace pelmora
