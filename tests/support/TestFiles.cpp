/*
 * Gives tests a temporary folder and reads and writes whole files. The byte functions go through
 * the text ones, which open files in binary mode so that content passes unchanged.
 */
#include "support/TestFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace pelmora::test
{

TempFolder::TempFolder()
{
    std::string pattern = fs::temp_directory_path() / "pelmora-test-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error code keeps this from throwing out of a destructor.
    fs::remove_all(_path, ignored);
}

fs::path Fixture(std::string_view name)
{
    // Relative to the executable, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "fixtures" / name;
}

std::string ReadText(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

Bytes ReadBytes(const fs::path& file)
{
    return ToBytes(ReadText(file));
}

void WriteText(const fs::path& file, std::string_view text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void WriteBytes(const fs::path& file, ByteView bytes)
{
    WriteText(file, AsText(bytes));
}

} // namespace pelmora::test
