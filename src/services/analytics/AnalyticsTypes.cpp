/*
 * Turns a parameter's value into text by the type it holds: 5 becomes "5", and the empty
 * alternative an empty string.
 */
#include "services/analytics/AnalyticsTypes.h"

#include <fmt/core.h>

namespace pelmora
{

std::string ToText(const AnalyticsValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace pelmora
