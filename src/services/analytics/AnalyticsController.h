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
    static bool IsOldUser() { return false; }
    static bool RateUsSubmitted() { return Preferences::GetInt("rate_us_submitted") == 1; }

    void CollectEventItem(const std::string& /*eventId*/, const std::string& /*pictureKey*/) {}
    void CompleteEvent(const std::string& /*eventId*/, const std::string& /*reason*/, int /*events*/, int /*items*/) {}
    void ABTest(const std::string& /*testName*/, const std::string& /*groupName*/) {}
};

} // namespace pelmora
