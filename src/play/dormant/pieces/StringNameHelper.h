#pragma once

#include <string>

namespace pelmora::StringNameHelper
{

/// A name of one or two characters for a number from 1 to 1122, without the letters that look like digits.
/// Empty for any other number.
std::string GetStringOfNumber(int number);

} // namespace pelmora::StringNameHelper
