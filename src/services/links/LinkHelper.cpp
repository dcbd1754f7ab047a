#include "services/links/LinkHelper.h"

#include "app/MainManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Text.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "services/links/LinkSettings.h"

namespace pelmora
{

namespace
{

/// The system does not say whether an app took a link; one that did has come to the front by then.
constexpr double HandOverSeconds = 1;

Ref<LinkHelper> instance;

void OpenOn(const LinkSettings::Network& network, RemoteKey pageKey)
{
    const std::string pageId = RemoteConfigManager::GetString(pageKey);
    LinkHelper::OpenPage(network.AppPrefix, pageId, network.WebPrefix + Text::PercentEncode(pageId) + "/");
}

} // namespace

void LinkHelper::Initialize()
{
    MainManager::RoutineHost().StartRoutine(Publish());
}

Routine LinkHelper::Publish()
{
    co_await NextFrame();
    instance = *this;
    // Leaving the game means that an app took the link: the browser is not needed, and the next request may come.
    _signalBus->On<ApplicationPause>().Subscribe(this, [this] { _opening.Stop(); });
}

void LinkHelper::OpenPage(const std::string& scheme, const std::string& pageId, const std::string& webLink)
{
    if (scheme.empty() || pageId.empty() || webLink.empty() || !instance || instance->_opening.IsRunning())
        return;
    instance->_opening = MainManager::RoutineHost().StartRoutine(instance->FallBackTo(webLink));
    platform::Use<platform::Device>().OpenUrl(scheme + Text::PercentEncode(pageId));
}

Routine LinkHelper::FallBackTo(std::string webLink)
{
    co_await Seconds(HandOverSeconds);
    OpenInBrowser(webLink);
}

void LinkHelper::OpenSocialPage()
{
    OpenOn(LinkSettings::Load().Social, RemoteKey::find_more_page_id);
}

void LinkHelper::OpenPhotoPage()
{
    OpenOn(LinkSettings::Load().Photo, RemoteKey::insta_page_id);
}

void LinkHelper::OpenInBrowser(const std::string& link)
{
    platform::Use<platform::Device>().OpenUrl(link);
}

} // namespace pelmora
