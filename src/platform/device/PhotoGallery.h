#pragma once

#include "engine/core/Task.h"

#include <filesystem>

namespace pelmora::platform
{

/// The device's photos. On the desktop an album is a folder in the user's pictures folder, or in the data folder
/// when that was given on the command line.
class PhotoGallery
{
public:
    static std::shared_ptr<PhotoGallery> CreateDesktop();
    virtual ~PhotoGallery() = default;

    /// Gives the saved file's path; an empty one when it could not be saved.
    virtual Task<std::filesystem::path> Save(Bytes jpeg, std::string album, std::string fileName) = 0;
};

} // namespace pelmora::platform
