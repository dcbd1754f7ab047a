#pragma once

#include "engine/core/Event.h"
#include "engine/io/Preferences.h"

namespace pelmora
{

// UNBUILT
class AnalyticsController
{
public:
    static AnalyticsController* Instance() { return nullptr; }
    static inline Event<> OnInitialized;

    static int SessionNumber() { return Preferences::GetInt("session_id_key"); }
    static bool RateUsSubmitted() { return Preferences::GetInt("rate_us_submitted") == 1; }

    void ABTest(const std::string& /*testName*/, const std::string& /*groupName*/) {}
};

} // namespace pelmora
