#pragma once

#include "engine/core/DateTime.h"
#include "foundation/files/BinaryFormat.h"
#include "progress/dormant/PictureInfo.h"

namespace pelmora
{

/// A picture's state in a record file of its own format.
class ImageLibraryData : public IBinaryFormatData
{
public:
    std::uint8_t version() const override { return 0; }
    void Save(BinaryWriter& writer) const override;
    void Load(BinaryReader& reader) override;

    std::string key;
    bool completed = false;
    bool started = false;
    std::int64_t serverVersion = 0;
    DateTime lastModified;
    ImageComplexity complexity = ImageComplexity::supereasy;
};

} // namespace pelmora
