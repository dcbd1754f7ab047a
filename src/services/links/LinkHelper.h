#pragma once

namespace pelmora
{

// UNBUILT
class LinkHelper
{};

} // namespace pelmora
