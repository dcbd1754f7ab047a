#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pelmora
{

/// A JSON value whose objects keep their order. Headers include this file; sources include Json.h.
using Json = nlohmann::ordered_json;

} // namespace pelmora
