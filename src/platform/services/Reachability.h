#pragma once

#include <memory>
#include <optional>

namespace pelmora::platform
{

/// Whether the device has a network. On the desktop it has one when the content server is on this machine, or an
/// interface other than loopback is up.
class Reachability
{
public:
    enum class Status
    {
        NotReachable,
        ViaCarrierDataNetwork,
        ViaLocalAreaNetwork
    };

    static std::shared_ptr<Reachability> CreateDesktop();
    virtual ~Reachability() = default;

    Status Current() const { return _forced ? *_forced : Measure(); }

    /// From now on reports this, whatever the machine's network does. For the driver and for tests.
    void Force(bool online) { _forced = online ? Status::ViaLocalAreaNetwork : Status::NotReachable; }

private:
    virtual Status Measure() const = 0;

    std::optional<Status> _forced;
};

} // namespace pelmora::platform
