#pragma once

#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace pelmora
{

/// The back-ends that an event goes to.
enum class Analytics
{
    Service = 1,
    Attribution = 2,
    All = 3
};

enum class TutorialType
{
    /// The played tutorial level.
    FULL_SCREEN,
    /// The how-to-play overlay.
    WINDOW
};

/// The empty alternative is a parameter without a value, which the back-ends skip.
using AnalyticsValue = std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

std::string ToText(const AnalyticsValue& value);

} // namespace pelmora
