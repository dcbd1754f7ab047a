#pragma once

#include "content/textures/TextureCallback.h"
#include "engine/core/Task.h"

namespace pelmora
{

class BooksInfo;
class Level;
class LibraryInfo;
class UserDataModel;

/// The core of the catalogue service. `Guard` a callback whose owner may be gone before the answer comes.
class IDataManager : public virtual Object
{
public:
    using LibraryCallback = std::function<void(std::shared_ptr<LibraryInfo>)>;
    using BooksCallback = std::function<void(std::shared_ptr<BooksInfo>)>;
    using LevelCallback = std::function<void(std::shared_ptr<Level>)>;
    using ProgressCallback = std::function<void(float)>;

    /// Null until it has been loaded, and never again afterwards.
    virtual const std::shared_ptr<UserDataModel>& UserData() const = 0;

    /// Calls back with the local library, and again if the server has a newer one.
    virtual Task<> GetLibraryInfo(LibraryCallback callback, CancellationToken token) = 0;
    /// Calls back once: with the level from the device or else from a server, or with null.
    virtual void LoadLevel(std::string key, LevelCallback callback, CancellationToken token = {},
                           ProgressCallback progress = {}) = 0;
    /// Calls back with a texture of `TexturesManager`, or with an empty one.
    virtual Task<> GetImagePreview(std::string key, TextureCallback callback, CancellationToken token = {}) = 0;
    virtual Task<bool> SaveImageAsync(std::string key, Bytes bytes) = 0;
    virtual Task<bool> RemoveImageAsync(std::string key) = 0;
    /// Loads the user data, once a run.
    virtual Task<> GetUserData() = 0;
    /// Stores the user data as it is now, without waiting.
    virtual void SaveUserData() = 0;
    /// Calls back with the local collections, and again if the server has newer ones.
    virtual Task<> GetBooksInfo(BooksCallback callback, CancellationToken token) = 0;
    virtual Task<bool> SaveBooksAsync(std::shared_ptr<BooksInfo> books) = 0;
};

} // namespace pelmora
