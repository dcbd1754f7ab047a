/*
 * Stores a date as the decimal text of a 64-bit number and a boolean as 1 or 0. The getters write
 * the default under a missing key, so a mere read can change the preferences.
 */
#include "foundation/prefs/PrefsExtensions.h"

#include "engine/core/Text.h"
#include "engine/io/Preferences.h"

namespace pelmora::PrefsExtensions
{

DateTime GetDate(const std::string& key, DateTime defaultValue)
{
    if (!Preferences::HasKey(key))
    {
        SetDate(key, defaultValue);
        return defaultValue;
    }
    const std::optional<std::int64_t> binary = Text::ParseInt64(Preferences::GetString(key));
    // Text that is no integer and an integer that is no date both give the default; the stored
    // text is left as it is.
    return binary ? DateTime::FromBinary(*binary).value_or(defaultValue) : defaultValue;
}

void SetDate(const std::string& key, DateTime date)
{
    Preferences::SetString(key, std::to_string(date.ToBinary()));
}

bool GetBool(const std::string& key, bool defaultValue)
{
    if (!Preferences::HasKey(key))
        SetBool(key, defaultValue);
    // Any stored number but 1, such as 2, reads as false.
    return Preferences::GetInt(key) == 1;
}

void SetBool(const std::string& key, bool value)
{
    Preferences::SetInt(key, value);
}

} // namespace pelmora::PrefsExtensions
