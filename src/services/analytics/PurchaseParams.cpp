/*
 * Writes one side of an exchange as JSON or as a comma-separated line.
 */
#include "services/analytics/PurchaseParams.h"

#include "engine/io/Json.h"

#include <fmt/core.h>

namespace pelmora
{

std::string PurchaseParams::ToJson() const
{
    // A missing text becomes a JSON null, so the four keys are present even for a free side.
    const auto orNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    return json::Write({{"resource_type", orNull(Type)},
                        {"product_id", orNull(Id)},
                        {"amount", Amount},
                        {"currency", orNull(Currency)}});
}

// Missing texts are left blank, which keeps each field in its position.
std::string PurchaseParams::ToString() const
{
    return fmt::format("{0}, {1}, {2}, {3}", Type.value_or(""), Id.value_or(""), Amount, Currency.value_or(""));
}

} // namespace pelmora
