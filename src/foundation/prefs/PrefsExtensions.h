#pragma once

#include "engine/core/DateTime.h"

#include <string>

/// Dates and booleans in the preferences, in the encodings of `PrefsDateTime` and `PrefsBool`.
/// The first read of a missing key stores the default.
namespace pelmora::PrefsExtensions
{

/// Damaged text reads as the default.
DateTime GetDate(const std::string& key, DateTime defaultValue = {});
void SetDate(const std::string& key, DateTime date);

bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool value);

} // namespace pelmora::PrefsExtensions

namespace pelmora::Tools
{
namespace PrefsExtensions = pelmora::PrefsExtensions;
}
