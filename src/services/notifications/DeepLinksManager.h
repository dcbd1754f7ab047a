#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"

namespace pelmora
{

/// Receives the launch link, links for the running app and push data, and passes each on with its query pairs.
/// What a link means is the listener's business.
class DeepLinksManager : public virtual Object
{
public:
    using Query = OrderedMap<std::string, std::string>;
    /// With the whole link and its pairs.
    using OnReceiveDynamicLinkDelegate = Event<const std::string&, const Query&>;

    OnReceiveDynamicLinkDelegate OnReceiveDynamicLinkHandle;

    /// Made on first use. The launch link is passed on a frame later, so that whoever asked can subscribe first.
    static DeepLinksManager& Instance();

    /// Nothing in a link is escaped, so a pair that contains "?", "&" or "=" is left out.
    static std::string MakeLink(std::string_view host, const std::optional<Query>& pairs);
    /// Empty for a link that is not passed on: one without a query, or with a key twice.
    static std::optional<Query> ParseQuery(std::string_view link);
    /// Empty for a link of another scheme.
    static std::string HostOf(std::string_view link);

private:
    DeepLinksManager();
    Routine ReceiveNextFrame(std::string link);
    void Receive(const std::string& link);
};

} // namespace pelmora
