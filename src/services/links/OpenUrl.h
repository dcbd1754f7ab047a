#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Makes the button on its node open a fixed web address.
class OpenUrl : public Component
{
public:
    explicit OpenUrl(std::string address) : url(std::move(address)) {}

    std::string url;

protected:
    void OnStart() override;
};

} // namespace pelmora
