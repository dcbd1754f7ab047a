#pragma once

#include "engine/core/Statics.h"

#include <filesystem>
#include <memory>
#include <optional>

/// What a phone and outside services would give the game. Each facility is a small interface with a
/// `static std::shared_ptr<T> CreateDesktop()` that makes its desktop stand-in.
namespace pelmora::platform
{

/// What the command line said.
struct LaunchOptions
{
    /// The content server's base address; empty for the one in the game's settings.
    std::string server;
    /// Empty for the user's own data folder.
    std::filesystem::path dataDir;
    /// A language code in place of the locale's.
    std::string language;
    bool dark = false;
    /// The link that the game was opened with.
    std::string link;
    /// Run by the driver or a test: nothing may reach the user's desktop.
    bool driven = false;
};

LaunchOptions& Options();

namespace detail
{
template <class T>
std::shared_ptr<T>& Slot()
{
    static std::shared_ptr<T> instance;
    static const StaticReset reset([] { instance.reset(); });
    return instance;
}
} // namespace detail

/// The facility T: its desktop stand-in, unless a test has provided another.
template <class T>
T& Use()
{
    std::shared_ptr<T>& instance = detail::Slot<T>();
    if (!instance)
        instance = T::CreateDesktop();
    return *instance;
}

/// Puts a scripted T in place until the statics are reset.
template <class T>
void Provide(std::type_identity_t<std::shared_ptr<T>> instance)
{
    detail::Slot<T>() = std::move(instance);
}

} // namespace pelmora::platform
