#pragma once

#include "Mix.h"
#include "engine/core/Types.h"

namespace pelmora::sounds
{

/// As Ogg Vorbis, with a `quality` from 0 to 1. It decodes to exactly as many frames, which a loop relies on.
Bytes EncodeOgg(const Mix& mix, float quality);

} // namespace pelmora::sounds
