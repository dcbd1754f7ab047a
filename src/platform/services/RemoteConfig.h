#pragma once

#include "engine/core/Task.h"

namespace pelmora::platform
{

/// The client of the remote-configuration service. Fetched values take effect only once they are activated.
/// The desktop gets a flat object from <server>/config.json and keeps the activated values between runs.
class RemoteConfig
{
public:
    enum class Source
    {
        /// Nobody has a value for the key.
        Static,
        Default,
        Remote
    };

    struct Value
    {
        std::string text;
        Source source = Source::Static;
    };

    enum class FetchStatus
    {
        Success,
        Failure,
        Pending
    };

    static std::shared_ptr<RemoteConfig> CreateDesktop();
    virtual ~RemoteConfig() = default;

    /// Asks the service, never a cache. `LastFetchStatus` tells how it went.
    virtual Task<> Fetch() = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual Task<> Activate() = 0;
    virtual Value GetValue(std::string_view key) const = 0;
};

} // namespace pelmora::platform
