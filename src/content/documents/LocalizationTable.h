#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace pelmora
{

/// The texts that a record brings along: language, then text key, then text.
using LocalizationTable = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

} // namespace pelmora
