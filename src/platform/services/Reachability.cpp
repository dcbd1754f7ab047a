/*
 * Works out whether the desktop counts as online from the server's address and, if that is not
 * local, from the machine's network interfaces. No request is sent, so a positive result does not
 * promise that the server answers.
 */
#include "platform/services/Reachability.h"

#include "engine/io/Http.h"
#include "platform/Platform.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace pelmora::platform
{

namespace
{

bool IsLoopback(const std::string& server)
{
    const std::string host = Http::HostOf(server).value_or("");
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]" || host == "::1";
}

bool HasNetworkInterface()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, freeifaddrs);

    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
    {
        // The mask includes the loopback flag but the expected value does not, so a loopback
        // interface fails the comparison even when it is up and running.
        const bool isUp = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        // An interface can be listed without an address, and ifa_addr is then null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (isUp && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

class DesktopReachability : public Reachability
{
    Status Measure() const override
    {
        const bool online = IsLoopback(Options().server) || HasNetworkInterface();
        return online ? Status::ViaLocalAreaNetwork : Status::NotReachable;
    }
};

} // namespace

std::shared_ptr<Reachability> Reachability::CreateDesktop()
{
    return std::make_shared<DesktopReachability>();
}

} // namespace pelmora::platform
