#pragma once

#include "engine/core/Types.h"

#include <filesystem>

namespace pelmora::test
{

/// A fresh folder that is removed with everything in it when the test ends.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// The file of that name under tests/fixtures.
std::filesystem::path Fixture(std::string_view name);

/// The whole file; empty when it is missing.
Bytes ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);

/// Writes the file, making its folders.
void WriteBytes(const std::filesystem::path& file, ByteView bytes);
void WriteText(const std::filesystem::path& file, std::string_view text);

} // namespace pelmora::test
