#pragma once

#include "engine/core/Types.h"

#include <filesystem>
#include <map>

namespace pelmora::sample
{

/// A file whose bytes are made only when they are wanted, on any thread.
struct Resource
{
    std::string_view contentType;
    std::function<Bytes()> make;
};

/// Files by their paths, which are relative.
using Tree = std::map<std::string, Resource>;

/// Makes every file on all cores and writes it under `folder`, telling `onProgress` how many are done.
/// Throws the first failure.
void WriteTree(const Tree& tree, const std::filesystem::path& folder, std::function<void(size_t)> onProgress = {});

} // namespace pelmora::sample
