/*
 * Records the app's calls to the social network in an outbox. Initialize is the exception: it
 * writes no entry and posts the callback to the main thread instead of calling it directly.
 */
#include "platform/services/SocialNetwork.h"

#include "engine/core/Threads.h"
#include "engine/io/Json.h"
#include "platform/Outbox.h"

namespace pelmora::platform
{

namespace
{

class DesktopSocialNetwork : public SocialNetwork
{
public:
    void Initialize(Callback onInitialized) override { MainThread::Post(std::move(onInitialized)); }
    void ActivateApp() override { _outbox.Append({{"call", "activateApp"}}); }
    void SetAutoLogEvents(bool enabled) override { _outbox.Append({{"call", "autoLogEvents"}, {"enabled", enabled}}); }

private:
    Outbox _outbox{"social"};
};

} // namespace

std::shared_ptr<SocialNetwork> SocialNetwork::CreateDesktop()
{
    return std::make_shared<DesktopSocialNetwork>();
}

} // namespace pelmora::platform
