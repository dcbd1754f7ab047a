#pragma once

namespace pelmora
{

// UNBUILT
class ZoneUtility
{};

} // namespace pelmora
