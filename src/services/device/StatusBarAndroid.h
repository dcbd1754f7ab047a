#pragma once

namespace pelmora
{

// UNBUILT
class StatusBarAndroid
{};

} // namespace pelmora
