#pragma once

#include "content/documents/IVersionedData.h"
#include "content/documents/LevelInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "foundation/collections/HashList.h"

#include <optional>

namespace pelmora
{

/// What the library's order depends on besides its pictures. It is read on the main thread, so that the sort can
/// run on a worker.
struct LibraryOrder
{
    /// With the picture `preorderKey` as the anchor.
    static LibraryOrder Read(const std::string& preorderKey);

    HashList<std::string> preordered;
    std::string preorderKey;
    bool anchorStored = false;
    /// Whether a chosen anchor is kept.
    bool mayStoreAnchor = false;
    std::optional<DayPlan> plan;
};

/// Every picture outside the collections. It is put together on the device from the library's pages.
class LibraryInfo : public IVersionedData
{
public:
    /// The most pictures that the library holds, whatever a server lists: twice the largest catalogue that the game
    /// is made for, and few enough that the library stays well within memory and is handed to the screens within a
    /// frame or two. What lies beyond is left out, the pages in the order of their index.
    static constexpr std::size_t MaxPictures = 200'000;

    bool Parse(std::string_view text) override;

    /// Sorts newest first, with the pre-ordered pictures just ahead of the picture `preorderKey`: what is published
    /// after a player began comes above them. Chooses and stores that anchor if there is none yet.
    static void Reorder(LevelInfoList& images, const std::string& preorderKey);
    /// The same on any thread, with what it reads given. Gives the anchor that it chose for storing, if any.
    static std::optional<std::string> Reorder(LevelInfoList& images, const LibraryOrder& order);
    /// Stores the anchor that a sort chose. Main thread.
    static void StoreAnchor(const std::optional<std::string>& anchor);
    /// Empty until one has been chosen.
    static std::string StoredAnchor();

    static constexpr std::string_view ClassName = "LibraryInfo";
    void Describe(nrbf::Members& member);

    LevelInfoList Images;
};

} // namespace pelmora
