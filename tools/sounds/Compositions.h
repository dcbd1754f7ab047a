#pragma once

#include "Mix.h"

#include <map>
#include <string>

namespace pelmora::sounds
{

// Both by file name, without the extension.
std::map<std::string, Mix> ComposeEffects();
std::map<std::string, Mix> ComposeMusic();

} // namespace pelmora::sounds
