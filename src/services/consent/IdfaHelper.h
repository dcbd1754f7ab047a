#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

/// Stands for the tracking prompt of the other mobile platform. Here there is nothing to ask, so every answer is fixed.
class IdfaHelper : public Component
{
public:
    /// Never raised.
    Event<> OnIdfaRequested;

    static bool IDFANeed() { return false; }
    static bool IDFARequested() { return true; }
    static bool IDFANeedRequest() { return false; }
    static bool ATTSuccess() { return false; }

    void RequestIDFA() {}
};

} // namespace pelmora
