/*
 * Starts the social network and, once it is ready, its own logging; onDone does not wait for that.
 */
#include "services/analytics/backends/SocialAnalytics.h"

#include "platform/Platform.h"
#include "platform/services/SocialNetwork.h"

namespace pelmora
{

void SocialAnalytics::Initialize(Callback onDone)
{
    auto& network = platform::Use<platform::SocialNetwork>();
    network.Initialize([&network] {
        network.ActivateApp();
        network.SetAutoLogEvents(true);
    });
    Call(onDone);
}

} // namespace pelmora
