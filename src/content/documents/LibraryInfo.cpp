/*
 * Orders the library's pictures and settles the anchor, the picture whose place decides where the
 * pre-ordered ones go. `Reorder` sorts by date, moves the pre-ordered pictures to the anchor's
 * index, or to the front without one, and picks a new anchor if none holds. The sort itself
 * touches no application state: `LibraryOrder::Read` gathers it beforehand, and `StoreAnchor`
 * writes the choice back afterwards.
 */
#include "content/documents/LibraryInfo.h"

#include "app/MainManager.h"
#include "content/documents/DocumentParsing.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Reversed.h"
#include "engine/io/nrbf/Nrbf.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"

#include <optional>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

namespace pelmora
{

namespace
{

using KeySet = HashList<std::string>;

// A pre-ordered picture is ruled out, or `MovePreorderedTo` would move the very picture that its
// index was taken from.
bool CanBeAnchor(const LevelInfo& image, const KeySet& preordered)
{
    const IGameplay::GameType kind = image.GameType();
    return kind != IGameplay::GameType::DAILY && kind != IGameplay::GameType::BONUS && !image.FromBook() &&
           !preordered.Contains(image.key);
}

/// The pictures that `Reorder` moves, each the first of its key in the sorted list.
struct Picked
{
    // The keys are views into the records' own `key`, so they hold only while those pictures live.
    std::unordered_map<std::string_view, LevelInfoPtr> preordered;
    /// The stored anchor, if it can still be one.
    LevelInfoPtr anchor;
};

/// Sorts the pictures newest first, and picks out on the way the ones that `Reorder` moves. After the sort the
/// records lie scattered in memory, so walking them again would miss the cache for each one.
Picked SortNewestFirst(LevelInfoList& images, const KeySet& preordered, const std::string& anchorKey)
{
    struct Dated
    {
        std::int64_t date;
        size_t position;
        LevelInfoPtr image;
        /// The stable sort's order.
        bool operator<(const Dated& other) const
        {
            return date != other.date ? date > other.date : position < other.position;
        }
    };
    std::unordered_map<std::string_view, Dated> preorderedByKey;
    std::optional<Dated> anchor;
    std::vector<Dated> dated;
    dated.reserve(images.size());
    for (LevelInfoPtr& image : images)
    {
        // Braces evaluate from left to right, so the date is read before the pointer is moved out.
        // The slot in `images` stays empty until the loop after the sort refills it.
        Dated entry{image->date, dated.size(), std::move(image)};
        if (preordered.Contains(entry.image->key))
        {
            const auto [held, added] = preorderedByKey.emplace(entry.image->key, entry);
            // Of two records with one key, the one that sorts first is kept: with dates 10 and 20
            // it is that of 20, whichever is met first.
            if (!added && entry < held->second)
                held->second = entry;
        }
        else if (!anchorKey.empty() && entry.image->key == anchorKey && CanBeAnchor(*entry.image, preordered) &&
                 (!anchor || entry < *anchor))
            anchor = entry;
        dated.push_back(std::move(entry));
    }
    std::sort(dated.begin(), dated.end());
    for (size_t i = 0; i < dated.size(); ++i)
        images[i] = std::move(dated[i].image);

    Picked picked;
    for (const auto& [key, entry] : preorderedByKey)
        picked.preordered.emplace(key, entry.image);
    if (anchor)
        picked.anchor = anchor->image;
    return picked;
}

// Goes through the list backwards and inserts each picture at the same index, so that the list's
// first ends up foremost. With index 0, list A, B and pictures x, B, y, A, moving B gives B, x, y,
// A, and moving A gives A, B, x, y. Keys without a picture are skipped.
void MovePreorderedTo(std::ptrdiff_t index, LevelInfoList& images, const KeySet& preordered,
                      const std::unordered_map<std::string_view, LevelInfoPtr>& byKey)
{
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
        // The count goes down on a match only, so position 1 gives the second match.
        if (matches(*image) && position-- == 0)
            return image;
    }
    return nullptr;
}

LevelInfoPtr ChooseAnchor(const LevelInfoList& images, const KeySet& preordered, const std::optional<DayPlan>& plan)
{
    if (!plan || plan->empty())
        return NthMatching(images, 0, [&](const LevelInfo& image) { return CanBeAnchor(image, preordered); });

    std::unordered_set<std::string_view> planned;
    for (const auto& [day, keys] : *plan)
        planned.insert(keys.begin(), keys.end());
    // The second picture that the plan does not name: with p, q, r, s and q planned, p is passed
    // over and r is chosen.
    return NthMatching(images, 1, [&](const LevelInfo& image) { return !planned.contains(image.key); });
}

} // namespace

bool LibraryInfo::Parse(std::string_view text)
{
    bool cut = false;
    return documents::ParseFirst(text, MaxPictures, Images, cut);
}

LibraryOrder LibraryOrder::Read(const std::string& preorderKey)
{
    return {.preordered = MainManager::ProgressManager()->GetPreOrderList(),
            .preorderKey = preorderKey,
            .anchorStored = ApplicationData::PreorderKey().Exists(),
            .mayStoreAnchor = ApplicationData::PreorderedPackTimestampActive().Value(),
            .plan = RemoteConfigManager::GetLocalClass<DayPlan>(RemoteKey::picture_order_for_premium_levels)};
}

void LibraryInfo::Reorder(LevelInfoList& images, const std::string& preorderKey)
{
    StoreAnchor(Reorder(images, LibraryOrder::Read(preorderKey)));
}

std::optional<std::string> LibraryInfo::Reorder(LevelInfoList& images, const LibraryOrder& order)
{
    if (images.empty())
        return std::nullopt;
    const KeySet& preordered = order.preordered;
    const Picked picked = SortNewestFirst(images, preordered, order.preorderKey);
    bool anchored = order.anchorStored;
    std::ptrdiff_t index = 0;
    // A key whose picture is gone or can no longer be an anchor counts as no anchor: the
    // pre-ordered pictures go to the front, and a new anchor is chosen below.
    if (!order.preorderKey.empty())
    {
        if (picked.anchor)
            index = std::ranges::find(images, picked.anchor) - images.begin();
        else
            anchored = false;
    }
    MovePreorderedTo(index, images, preordered, picked.preordered);

    if (anchored)
        return std::nullopt;
    // Chosen after the moves, since the place in the final order decides which picture it is.
    const LevelInfoPtr anchor = ChooseAnchor(images, preordered, order.plan);
    if (anchor && order.mayStoreAnchor)
        return anchor->key;
    return std::nullopt;
}

void LibraryInfo::StoreAnchor(const std::optional<std::string>& anchor)
{
    if (anchor)
        ApplicationData::PreorderKey().Set(*anchor);
}

std::string LibraryInfo::StoredAnchor()
{
    return ApplicationData::PreorderKey().Exists() ? ApplicationData::PreorderKey().Value() : "";
}

void LibraryInfo::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Images", Images);
    // `SortNewestFirst` reads each picture's date without a null check.
    documents::DropNulls(Images);
}

} // namespace pelmora
