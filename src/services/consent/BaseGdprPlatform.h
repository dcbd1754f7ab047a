#pragma once

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace pelmora
{

/// Knows whether the player has to be asked for consent, and remembers an acceptance in the preferences.
class BaseGdprPlatform : public virtual Object
{
public:
    using Answer = std::function<void(bool shouldShow)>;

    explicit BaseGdprPlatform(std::string acceptedKey) : _acceptedKey(std::move(acceptedKey)) {}

    bool IsGDPRAccepted() const;

    /// Answers once, now or later.
    virtual void RequestToCheckShouldShowGDPR(Answer answer) = 0;
    virtual void OnGdprClickedAccept() = 0;

protected:
    void SetIsGDPRAccepted(bool accepted);

private:
    std::string _acceptedKey;
};

} // namespace pelmora
