/*
 * Saves a picture as a file in an album folder and tells success from failure by the path it
 * returns. The names are checked first, the parent folder is looked up at each save, and the
 * result waits for the write to end.
 */
#include "platform/device/PhotoGallery.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SafeKey.h"
#include "platform/Platform.h"

#include <glib.h>

namespace pelmora::platform
{

namespace
{

namespace fs = std::filesystem;

fs::path PicturesFolder()
{
    if (!Options().dataDir.empty())
        return Paths::Data();
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    // GLib gives null when no pictures folder is configured.
    return chosen ? fs::path(chosen) : fs::path(g_get_home_dir()) / "Pictures";
}

class DesktopPhotoGallery : public PhotoGallery
{
public:
    Task<fs::path> Save(Bytes jpeg, std::string album, std::string fileName) override
    {
        // Both become parts of the path, and an absolute name would replace the folder before it
        // when joined with "/".
        if (!SafeKey::IsValid(album) || !SafeKey::IsValid(fileName))
            co_return fs::path();
        const fs::path file = PicturesFolder() / album / fileName;
        const Task<bool> write = Files::Write(file, std::move(jpeg));
        const bool written = co_await write;
        co_return written ? file : fs::path();
    }
};

} // namespace

std::shared_ptr<PhotoGallery> PhotoGallery::CreateDesktop()
{
    return std::make_shared<DesktopPhotoGallery>();
}

} // namespace pelmora::platform
