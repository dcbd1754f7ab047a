#pragma once

#include "engine/core/Types.h"

namespace pelmora
{

/// Registers how to put a file's static state back as it was at launch. Define one beside that state:
///
///     const StaticReset reset([] { instance = nullptr; });
struct StaticReset
{
    explicit StaticReset(Callback reset);
};

/// Runs every `StaticReset`, so that the app can start again in the same process.
void ResetStatics();

} // namespace pelmora
