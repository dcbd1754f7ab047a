#pragma once

#include "engine/core/Types.h"

#include <memory>

namespace pelmora::platform
{

/// The social network's reporting. The desktop writes to Outbox/social.jsonl.
class SocialNetwork
{
public:
    static std::shared_ptr<SocialNetwork> CreateDesktop();
    virtual ~SocialNetwork() = default;

    virtual void Initialize(Callback onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogEvents(bool enabled) = 0;
};

} // namespace pelmora::platform
