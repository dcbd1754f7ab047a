/*
 * Builds names in a numbering without a zero digit, so two-character names follow directly on the
 * single ones.
 */
#include "play/dormant/pieces/StringNameHelper.h"

#include <string_view>

namespace pelmora::StringNameHelper
{

std::string GetStringOfNumber(int number)
{
    constexpr std::string_view Names = "123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr int Base = static_cast<int>(Names.size());
    if (number < 1 || number > Base * (Base + 1))
        return {};
    const int index = number - 1;
    if (index < Base)
        return {Names[index]};
    // With 33 characters, 33 is "Z", 34 has index 33 and becomes "11", and 1122 is "ZZ".
    return {Names[index / Base - 1], Names[index % Base]};
}

} // namespace pelmora::StringNameHelper
