#pragma once

#include "drawing/Raster.h"

#include <string>

namespace pelmora::sample
{

/// The colour font's drawing of `glyph` at its native size, trimmed to its outline. Any thread may ask.
/// Throws when the font is not installed or lacks the glyph.
const Raster& Emoji(const std::string& glyph);

} // namespace pelmora::sample
