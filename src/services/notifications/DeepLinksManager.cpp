/*
 * Turns links and push data into one event that carries the link and its parsed pairs. Push data
 * is first written as a link by `MakeLink`, then takes the same path through `Receive` and
 * `ParseQuery` as a link from the system, so listeners need to handle only one form.
 */
#include "services/notifications/DeepLinksManager.h"

#include "app/MainManager.h"
#include "engine/core/Text.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace pelmora
{

namespace
{

constexpr std::string_view Scheme = "differences://";

std::unique_ptr<DeepLinksManager> instance;

const StaticReset reset([] { instance.reset(); });

} // namespace

DeepLinksManager& DeepLinksManager::Instance()
{
    if (!instance)
        instance.reset(new DeepLinksManager);
    return *instance;
}

DeepLinksManager::DeepLinksManager()
{
    auto& device = platform::Use<platform::Device>();
    device.OnLinkActivated.Subscribe(this, &DeepLinksManager::Receive);
    // A push without data becomes a link without "?", which `ParseQuery` rejects, so listeners
    // hear nothing of it.
    device.OnPushMessage.Subscribe(
        this, [this](const std::optional<Query>& data) { Receive(MakeLink("notification", data)); });
    if (!device.launchLink.empty())
        MainManager::RoutineHost().StartRoutine(ReceiveNextFrame(device.launchLink));
}

// The link is taken by value, since the coroutine goes on a frame after the call that started it.
Routine DeepLinksManager::ReceiveNextFrame(std::string link)
{
    co_await NextFrame();
    Receive(link);
}

void DeepLinksManager::Receive(const std::string& link)
{
    if (const std::optional<Query> query = ParseQuery(link))
        OnReceiveDynamicLinkHandle.Raise(link, *query);
}

std::string DeepLinksManager::MakeLink(std::string_view host, const std::optional<Query>& pairs)
{
    const std::string link = std::string(Scheme).append(host);
    if (!pairs)
        return link;
    std::vector<std::string> pieces;
    for (const auto& [key, value] : *pairs)
    {
        if ((key + value).find_first_of("?&=") == std::string::npos)
            pieces.push_back(key + "=" + value);
    }
    return link + "?" + Text::Join(pieces, "&");
}

std::optional<DeepLinksManager::Query> DeepLinksManager::ParseQuery(std::string_view link)
{
    const std::vector<std::string> sections = Text::Split(link, '?');
    if (sections.size() < 2)
        return std::nullopt;
    Query query;
    for (const std::string& piece : Text::Split(sections[1], '&'))
    {
        const std::vector<std::string> sides = Text::Split(piece, '=');
        // A piece without "=" is skipped, but a repeated key rejects the whole link: "a=1&b&c=2"
        // gives a and c, "a=1&a=2" gives nothing.
        if (sides.size() >= 2 && !query.emplace(sides[0], sides[1]).second)
            return std::nullopt;
    }
    return query;
}

std::string DeepLinksManager::HostOf(std::string_view link)
{
    if (!link.starts_with(Scheme))
        return {};
    link.remove_prefix(Scheme.size());
    return std::string(link.substr(0, link.find_first_of("/?")));
}

} // namespace pelmora
