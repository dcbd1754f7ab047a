#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pelmora::platform
{

/// The service that tells where players come from. The desktop writes to Outbox/attribution.jsonl, without tokens.
class Attribution
{
public:
    struct Configuration
    {
        std::string appToken;
        bool production = false;
        bool suppressLog = false;
        std::string urlStrategy;
    };

    struct TrackedEvent
    {
        std::string name;
        std::string token;
        std::vector<std::pair<std::string, std::string>> callbackParameters;
    };

    struct AdRevenue
    {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    static std::shared_ptr<Attribution> CreateDesktop();
    virtual ~Attribution() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual void Track(const TrackedEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    /// Erases what it knows of this player, and takes no more.
    virtual void ForgetUser() = 0;
};

} // namespace pelmora::platform
