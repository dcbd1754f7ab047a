/*
 * Gathers an event and its parameters into one log message, with a line for each parameter.
 */
#include "services/dormant/TestAnalyticsPlatform.h"

#include "engine/core/Log.h"

namespace pelmora
{

void TestAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    std::string text = "[AnalyticsManager] " + name;
    for (const auto& [key, value] : parameters)
        text += fmt::format("\n\t[{}] = {}", key, ToText(value));
    // Passed as an argument, so braces in a name or value are not taken for format fields.
    Log::Info("{}", text);
}

} // namespace pelmora
