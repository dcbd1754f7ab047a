#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pelmora
{

template <class Key, class T, class IgnoredLess, class Allocator>
class JsonObject;

/// A JSON value whose objects keep their order. Headers include this file; sources include Json.h.
using Json = nlohmann::basic_json<JsonObject>;

} // namespace pelmora
