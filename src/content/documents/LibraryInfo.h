#pragma once

#include "content/documents/IVersionedData.h"
#include "content/documents/LevelInfo.h"

namespace pelmora
{

/// Every picture outside the collections. It is put together on the device from the library's pages.
class LibraryInfo : public IVersionedData
{
public:
    bool Parse(std::string_view text) override;

    /// Sorts newest first, with the pre-ordered pictures just ahead of the picture `preorderKey`: what is published
    /// after a player began comes above them. Chooses and stores that anchor if there is none yet.
    static void Reorder(LevelInfoList& images, const std::string& preorderKey);
    /// Empty until one has been chosen.
    static std::string StoredAnchor();

    static constexpr std::string_view ClassName = "LibraryInfo";
    void Describe(nrbf::Members& member);

    LevelInfoList Images;
};

} // namespace pelmora
