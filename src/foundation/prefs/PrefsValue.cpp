/*
 * Connects the typed values to the preferences and decides when a cached value still counts. Each
 * entry remembers the run in which it was cached, so raising the one shared counter makes all of
 * them load again at their next read.
 */
#include "foundation/prefs/PrefsValue.h"

#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "foundation/prefs/PrefsExtensions.h"

#include <fmt/core.h>

namespace pelmora
{

namespace detail
{

namespace
{
// Starts at 1 because entries start at 0, so a new entry is not taken for cached.
int currentRun = 1;
const StaticReset reset([] { ++currentRun; });
} // namespace

bool PrefsEntry::Exists() const
{
    return Preferences::HasKey(Key);
}

bool PrefsEntry::IsCached() const
{
    return _cachedInRun == currentRun;
}

void PrefsEntry::MarkCached()
{
    _cachedInRun = currentRun;
}

int PrefsEntry::LoadInt(int defaultValue) const
{
    return Preferences::GetInt(Key, defaultValue);
}

void PrefsEntry::SaveInt(int value) const
{
    Preferences::SetInt(Key, value);
}

} // namespace detail

void PrefsFloat::Save()
{
    // Fixed notation without an exponent: 0.5 is stored as 0.50000000000000000000.
    Preferences::SetString(Key, fmt::format("{:.20f}", value));
}

float PrefsFloat::Load(float defaultValue)
{
    return Text::ParseFloat(Preferences::GetString(Key)).value_or(defaultValue);
}

void PrefsString::Save()
{
    Preferences::SetString(Key, value);
}

std::string PrefsString::Load(std::string defaultValue)
{
    return Preferences::GetString(Key, defaultValue);
}

void PrefsDateTime::Save()
{
    PrefsExtensions::SetDate(Key, value);
}

DateTime PrefsDateTime::Load(DateTime defaultValue)
{
    // `Value` calls this only for a key that exists, so `GetDate` does not get to store the
    // default here.
    return PrefsExtensions::GetDate(Key, defaultValue);
}

} // namespace pelmora
