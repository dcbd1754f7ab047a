/*
 * Turns the catalogue into a lookup by key and separate lists, and picks the pictures to offer
 * next. `LibraryBuildInputs::Read` gathers the settings, `Build` makes a whole new library from
 * its arguments alone, and `Adopt` swaps it in and calls `ScanFiles`, so the current lists stay in
 * place until the new ones are complete. Bonus pictures, daily pictures and those of closed days
 * stay out of the main list. The `GetNext` methods sort that list's unfinished pictures into
 * groups and take from these in a fixed order of preference.
 */
#include "progress/pictures/LibraryProgressData.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Text.h"
#include "engine/core/Threads.h"
#include "engine/io/Preferences.h"
#include "progress/ApplicationData.h"
#include "progress/pictures/LevelProgressData.h"

namespace pelmora
{

namespace
{

using GameType = IGameplay::GameType;

constexpr char LastUnblockedDayKey[] = "last_unblocked_day";
constexpr int PlayedTutorial = 0;

/// Empty unless this player's pictures open day by day.
DayPlan ReadDayPlan()
{
    return RemoteConfigManager::GetLocalClass<DayPlan>(RemoteKey::picture_order_for_premium_levels).value_or(DayPlan());
}

/// A day opens once it has come and the catalogue has dated its pictures.
std::unordered_set<std::string> KeysOfClosedDays(const DayPlan& plan)
{
    std::unordered_set<std::string> keys;
    if (plan.empty())
        return keys;
    const int daysPlayed = (DateTime::Now() - ApplicationData::FirstOpenTime()).Days();
    // Both limits must allow a day: with 3 days played and 2 stored, day 2 is the last open one,
    // and a plan for days 0 to 4 has days 3 and 4 closed.
    const int lastOpenDay = std::min(daysPlayed, Preferences::GetInt(LastUnblockedDayKey));
    for (const auto& [day, dayKeys] : plan)
    {
        if (day > lastOpenDay && day >= 0 && day < std::ssize(plan))
            keys.insert(dayKeys.begin(), dayKeys.end());
    }
    return keys;
}

std::vector<std::string> ReadPictureOrder()
{
    std::string text = RemoteConfigManager::GetLocalString(RemoteKey::picture_order);
    // Reduces a quoted list to bare keys: "a", "b" becomes a,b before the split.
    std::erase_if(text, [](char character) { return character == '"' || character == ' '; });
    const std::vector<std::string> keys = Text::Split(text, ',');
    // Fewer than two keys do not count as an order, and the configured one is used instead.
    return keys.size() > 1 ? keys : MainManager::GameConfig()->PreorderedImages;
}

bool IsRegular(const LevelInfo& picture)
{
    return picture.GameType() == GameType::REGULAR && !picture.IsHardMode();
}

/// The first `count` pictures of the groups, taken in their order.
LevelInfoList TakeFirst(int count, std::initializer_list<const LevelInfoList*> groups)
{
    LevelInfoList taken;
    for (const LevelInfoList* group : groups)
    {
        for (const LevelInfoPtr& picture : *group)
        {
            // Checked before each picture is added: for a count of 3, groups of 2 and 4 give both
            // of the first and one of the second.
            if (std::ssize(taken) >= count)
                return taken;
            taken.push_back(picture);
        }
    }
    return taken;
}

} // namespace

LibraryBuildInputs LibraryBuildInputs::Read()
{
    const DayPlan plan = ReadDayPlan();
    LibraryBuildInputs inputs{.closedKeys = KeysOfClosedDays(plan)};
    if (plan.empty())
        inputs.placeholders = LibraryProgressData::GetPreOrderList().ToList();
    return inputs;
}

LibraryBuild LibraryProgressData::Build(const LevelInfoList& pictures, const LibraryBuildInputs& inputs)
{
    LibraryBuild built;
    LevelInfoList dailyPictures;
    built.pictures.Reserve(pictures.size());
    built.mainList.Reserve(pictures.size());
    for (const LevelInfoPtr& picture : pictures)
    {
        if (!picture)
            continue;
        // Done for each kind of picture, so bonus and daily ones and those of closed days can
        // still be found by key.
        built.pictures[picture->Key()] = picture;
        const GameType kind = picture->GameType();
        if (kind == GameType::BONUS)
            built.bonusList.Add(picture);
        else if (kind == GameType::DAILY)
            dailyPictures.push_back(picture);
        else if (!inputs.closedKeys.contains(picture->Key()))
            built.mainList.Add(picture);
    }
    // A pre-ordered picture can be played by its key alone, before the catalogue lists it.
    for (const std::string& key : inputs.placeholders)
    {
        // A key that the catalogue already has is passed over, even when its picture is not in the
        // main list. A new key gets one object, shared by the lookup and the list.
        if (!built.pictures.Contains(key))
            built.mainList.Add(built.pictures[key] = std::make_shared<LevelInfo>(key));
    }
    std::ranges::copy_if(built.mainList, std::back_inserter(built.newPictures),
                         [](const LevelInfoPtr& picture) { return picture->NewImage; });
    built.daily.Build(dailyPictures);
    return built;
}

void LibraryProgressData::UpdateLibrary(const LevelInfoList& pictures)
{
    Adopt(Build(pictures, LibraryBuildInputs::Read()));
}

void LibraryProgressData::Adopt(LibraryBuild built)
{
    // The swaps leave the former lists in `built`, which goes to `Workers::Release` at the end.
    std::swap(_pictures, built.pictures);
    _mainList.Swap(built.mainList);
    std::swap(_newPictures, built.newPictures);
    _bonusList.Swap(built.bonusList);
    ScanFiles();

    // Created once and refilled from then on, so the calendar object stays the same from one
    // update to the next.
    if (!_dailyLibrary)
        _dailyLibrary = std::make_unique<pelmora::DailyLibrary>();
    _dailyLibrary->Take(built.daily);
    Workers::Release(std::move(built));
}

HashList<std::string> LibraryProgressData::GetPreOrderList()
{
    const DayPlan plan = ReadDayPlan();
    std::vector<std::string> keys = plan.empty() ? ReadPictureOrder() : plan.GetOr(0);
    if (RemoteConfigManager::GetInt(RemoteKey::tutorial_type) == PlayedTutorial)
        keys.insert(keys.begin(), MainManager::GameConfig()->FirstImageAfterGdpr);
    std::erase(keys, "");
    return HashList<std::string>(keys);
}

std::vector<std::string> LibraryProgressData::GetNewImagesList() const
{
    std::vector<std::string> keys;
    for (const LevelInfoPtr& picture : _newPictures)
    {
        if (IsFinished(picture) || IsInProgress(picture))
            continue;
        const LevelProgressDataPtr record = GetProgressData(picture->Key());
        // A picture that was reset may be neither finished nor in progress; `WasFinished` keeps it
        // from counting as new again. One without a record does count.
        if (!record || !record->WasFinished)
            keys.push_back(picture->Key());
    }
    return keys;
}

bool LibraryProgressData::IsInCategory(const LevelInfo& picture, const std::string& categoryKey)
{
    const std::string category = picture.Category();
    return !category.empty() && Text::Contains(category, categoryKey);
}

bool LibraryProgressData::IsWholeLibrary(const std::string& categoryKey)
{
    return categoryKey.empty() || categoryKey == GameConstants::AllCategoryName;
}

bool LibraryProgressData::IsCandidate(const LevelInfoPtr& picture, const std::string& categoryKey) const
{
    return !IsFinished(picture) && (IsWholeLibrary(categoryKey) || IsInCategory(*picture, categoryKey));
}

LevelInfoList LibraryProgressData::GetNextImages(const LevelInfoPtr& current, int count, bool needRegularLevels) const
{
    return GetNextCategoryImages({}, current, count, needRegularLevels);
}

LevelInfoList LibraryProgressData::GetNextCategoryImages(const std::string& categoryKey, const LevelInfoPtr& current,
                                                         int count, bool needRegularLevels) const
{
    const int position = current ? _mainList.IndexOf(current) : 0;
    LevelInfoList untouched, before, started;
    // Stops as soon as there are enough untouched pictures, since `TakeFirst` would not get to the
    // other groups then.
    for (int i = 0; i < _mainList.Count() && std::ssize(untouched) < count; ++i)
    {
        const LevelInfoPtr& picture = _mainList[i];
        if (!IsCandidate(picture, categoryKey))
            continue;
        // The current picture belongs to this group, which takes pictures in progress and ignores
        // `needRegularLevels`. With regular, unfinished pictures A to E, C current, A and D in
        // progress and a count of 4, the result is E, A, B, C.
        if (i <= position)
            before.push_back(picture);
        else if (!needRegularLevels || IsRegular(*picture))
            (IsInProgress(picture) ? started : untouched).push_back(picture);
    }
    return TakeFirst(count, {&untouched, &before, &started});
}

LevelInfoList LibraryProgressData::GetNextImages2(const LevelInfoPtr& current, int count, bool needRegularLevels) const
{
    return GetNextCategoryImages2({}, current, count, needRegularLevels);
}

LevelInfoList LibraryProgressData::GetNextCategoryImages2(const std::string& categoryKey, const LevelInfoPtr& current,
                                                          int count, bool needRegularLevels) const
{
    const int position = _mainList.IndexOf(current);
    LevelInfoList after, before, started;
    for (int i = 0; i < _mainList.Count(); ++i)
    {
        const LevelInfoPtr& picture = _mainList[i];
        if (!IsCandidate(picture, categoryKey) || (needRegularLevels && !IsRegular(*picture)))
            continue;
        // Pictures in progress go last wherever they stand, so the example in
        // `GetNextCategoryImages` gives E, B, C, A here.
        if (IsInProgress(picture))
            started.push_back(picture);
        else
            (i > position ? after : before).push_back(picture);
    }
    return TakeFirst(count, {&after, &before, &started});
}

void LibraryProgressData::CompleteAllLevels()
{
    // Goes through all the keys of `LevelInfos`, without a check for pictures that are finished
    // already.
    for (const auto& [key, picture] : LevelInfos())
        CompleteLevel(key);
}

} // namespace pelmora
