#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Types.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

class BinaryReader;
class BinaryWriter;

/// What the player has done in one picture. The indexes keep one for each picture and the level changes it.
class LevelProgressData
{
public:
    explicit LevelProgressData(std::string key) : Key(std::move(key)) {}
    virtual ~LevelProgressData() = default;

    /// How many differences a picture has: 10 in a hard one, otherwise (and for null) 5.
    static int ZoneCount(const LevelInfoPtr& picture);

    /// Replaces the one callback that follows every reported change.
    void SetListener(Callback listener) { _listener = std::move(listener); }

    /// Marks a difference as found and returns whether any had been found before. A zone that the record does not
    /// have changes nothing.
    bool SetZone(int numberZone);
    /// Stamps the change, derives `Started` and `Finished` from the flags, and tells the listener.
    void UpdateProgress();
    void SetStatus(bool started, bool finished);
    void SetWasFinished(bool wasFinished);
    void SetLike(bool isLike) { Liked = isLike; }
    void ForceFinish();

    /// Clears the flags and the time for a new attempt; with `isPin` the picture counts as started.
    void ResetData(bool isPin);
    void DeleteData() { ResetData(false); }
    void RestartData() { ResetData(true); }

    void Write(BinaryWriter& writer) const;
    /// Throws when the record is cut short or damaged.
    static LevelProgressData Read(BinaryReader& reader);

    virtual std::string ToString() const;

    std::string Key;
    /// One flag for each difference, in the level's zone order. A picture that was finished in an earlier run has none.
    std::vector<bool> Progress;
    bool Started = false;
    bool Finished = false;
    /// Local time.
    DateTime DateChange;
    /// The lives left in the level, while the lives currency is switched off.
    int Lifes = 0;
    /// It has been finished before, and was reset for a replay.
    bool WasFinished = false;
    /// Seconds.
    float SpendTime = 0;
    int SpendLifeCount = 0;
    bool Liked = false;
    /// The seconds allowed for a timed picture.
    int TimeForLevel = 0;

private:
    bool IsAnyFound() const;
    void FillFlags(bool found);

    Callback _listener;
};

} // namespace pelmora
