/*
 * Picks the pictures to load ahead. `Candidates` gathers the followers according to the place that
 * the level was started from, and `PicturesToPreload` narrows them down to the first, plus a
 * regular one if the first is hard.
 */
#include "play/rules/NextPictures.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "progress/ProgressManager.h"
#include "progress/daily/DailyLibrary.h"

namespace pelmora
{

namespace
{

constexpr int LibraryCandidates = 5;

LevelInfoList Candidates(const LevelInfoPtr& current, TabScreen startedFrom)
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    // Tested before the other places, so a bonus picture has no followers even when it was started
    // from the collections.
    if (current->GameType() == IGameplay::GameType::BONUS || startedFrom == TabScreen::bonus)
        return {};
    if (startedFrom == TabScreen::collections)
        return progress.GetNextImages(current, 1);
    if (startedFrom != TabScreen::daily)
        return progress.GetNextImagesFromCategory(current->Category(), current, LibraryCandidates, false);

    DailyLibrary* calendar = progress.GetDailyLibrary();
    // A missing library and a missing next level both end in an empty list, so the caller never
    // meets a null picture.
    const LevelInfoPtr next = calendar ? calendar->GetNextDailyLevel(current->DailyDate()) : nullptr;
    return next ? LevelInfoList{next} : LevelInfoList{};
}

} // namespace

LevelInfoList PicturesToPreload(const LevelInfoPtr& current, TabScreen startedFrom)
{
    const LevelInfoList candidates = Candidates(current, startedFrom);
    if (candidates.empty())
        return {};
    // Beside a hard picture, the win screen offers a regular one.
    const LevelInfoPtr& first = candidates.front();
    const auto regular = std::ranges::find_if(candidates, [](const LevelInfoPtr& picture) {
        return picture->GameType() == IGameplay::GameType::REGULAR && !picture->IsHardMode();
    });
    // Hard A, hard B and regular C give {C, A}. If the first is not hard, or no regular one
    // exists, the first comes back alone.
    if (first->IsHardMode() && regular != candidates.end())
        return {*regular, first};
    return {first};
}

} // namespace pelmora
