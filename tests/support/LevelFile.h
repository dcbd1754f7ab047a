#pragma once

#include "engine/io/nrbf/Nrbf.h"
#include "play/level/Zone.h"

#include <memory>
#include <vector>

namespace pelmora::test
{

/// A level file as stored: its two encoded pictures and its zones, which a test can read or change.
struct LevelFile
{
    static constexpr std::string_view ClassName = "Level";

    void Describe(nrbf::Members& member)
    {
        member("_imageBytes1", first);
        member("_imageBytes2", second);
        member("_zones", zones);
    }

    Bytes first;
    Bytes second;
    std::vector<std::shared_ptr<Zone>> zones;
};

} // namespace pelmora::test
