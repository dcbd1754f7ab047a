#include "content/documents/LibraryInfo.h"

#include "app/MainManager.h"
#include "content/documents/DocumentParsing.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Reversed.h"
#include "engine/io/nrbf/Nrbf.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"

#include <ranges>
#include <unordered_map>
#include <unordered_set>

namespace pelmora
{

namespace
{

using KeySet = HashList<std::string>;

void SortNewestFirst(LevelInfoList& images)
{
    // Sorting the dates beside the pointers spares a cache miss for each comparison.
    std::vector<std::pair<std::int64_t, LevelInfoPtr>> dated;
    dated.reserve(images.size());
    for (LevelInfoPtr& image : images)
        dated.emplace_back(image->date, std::move(image));
    std::ranges::stable_sort(dated, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < dated.size(); ++i)
        images[i] = std::move(dated[i].second);
}

bool CanBeAnchor(const LevelInfo& image, const KeySet& preordered)
{
    const IGameplay::GameType kind = image.GameType();
    return kind != IGameplay::GameType::DAILY && kind != IGameplay::GameType::BONUS && !image.FromBook() &&
           !preordered.Contains(image.key);
}

void MovePreorderedTo(std::ptrdiff_t index, LevelInfoList& images, const KeySet& preordered)
{
    std::unordered_map<std::string_view, LevelInfoPtr> byKey;
    for (const LevelInfoPtr& image : images)
    {
        if (preordered.Contains(image->key))
            byKey.emplace(image->key, image);
    }
    for (const std::string& key : Reversed(preordered.GetOriginalList()))
    {
        const auto found = byKey.find(key);
        if (found == byKey.end())
            continue;
        images.erase(std::ranges::find(images, found->second));
        images.insert(images.begin() + index, found->second);
    }
}

template <class Predicate>
LevelInfoPtr NthMatching(const LevelInfoList& images, int position, Predicate matches)
{
    for (const LevelInfoPtr& image : images)
    {
        if (matches(*image) && position-- == 0)
            return image;
    }
    return nullptr;
}

LevelInfoPtr ChooseAnchor(const LevelInfoList& images, const KeySet& preordered)
{
    const auto plan = RemoteConfigManager::GetLocalClass<DayPlan>(RemoteKey::picture_order_for_premium_levels);
    if (!plan || plan->empty())
        return NthMatching(images, 0, [&](const LevelInfo& image) { return CanBeAnchor(image, preordered); });

    std::unordered_set<std::string_view> planned;
    for (const auto& [day, keys] : *plan)
        planned.insert(keys.begin(), keys.end());
    return NthMatching(images, 1, [&](const LevelInfo& image) { return !planned.contains(image.key); });
}

} // namespace

bool LibraryInfo::Parse(std::string_view text)
{
    return documents::ParseInto(text, Images);
}

void LibraryInfo::Reorder(LevelInfoList& images, const std::string& preorderKey)
{
    if (images.empty())
        return;
    SortNewestFirst(images);

    const KeySet preordered = MainManager::ProgressManager()->GetPreOrderList();
    bool anchored = ApplicationData::PreorderKey().Exists();
    std::ptrdiff_t index = 0;
    if (!preorderKey.empty())
    {
        const auto anchor = std::ranges::find_if(images, [&](const LevelInfoPtr& image) {
            return image->key == preorderKey && CanBeAnchor(*image, preordered);
        });
        if (anchor == images.end())
            anchored = false;
        else
            index = anchor - images.begin();
    }
    MovePreorderedTo(index, images, preordered);

    if (anchored)
        return;
    const LevelInfoPtr anchor = ChooseAnchor(images, preordered);
    if (anchor && ApplicationData::PreorderedPackTimestampActive().Value())
        ApplicationData::PreorderKey().Set(anchor->key);
}

std::string LibraryInfo::StoredAnchor()
{
    return ApplicationData::PreorderKey().Exists() ? ApplicationData::PreorderKey().Value() : "";
}

void LibraryInfo::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Images", Images);
    documents::DropNulls(Images);
}

} // namespace pelmora
