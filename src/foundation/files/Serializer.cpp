/*
 * Lets a save fail early, before its value is encoded, when the target folder is missing.
 */
#include "foundation/files/Serializer.h"

#include <system_error>

namespace pelmora::detail
{

void RequireFolderOf(const Files::Path& file)
{
    // A bare name such as "a.bin" has an empty parent, so the path is made absolute first.
    if (!Files::FolderExists(std::filesystem::absolute(file).parent_path()))
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), file.string());
}

} // namespace pelmora::detail
