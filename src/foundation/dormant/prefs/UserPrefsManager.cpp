/*
 * Passes typed reads and writes to the preferences under the key's text. Booleans travel as
 * integers and objects as JSON text, so their setters go through SetInt and SetString, which also
 * handle the optional save.
 */
#include "foundation/dormant/prefs/UserPrefsManager.h"

#include "engine/io/Preferences.h"

namespace pelmora::UserPrefsManager
{

namespace
{

void SaveIf(bool save)
{
    if (save)
        Preferences::Save();
}

} // namespace

std::string GetKey(GameEnums::UserPrefsKeys key)
{
#define PELMORA_NAME(name) #name,
    // The empty text stands at index 0 for BeforeFirst, so an enumerator's number is its index. A
    // number past the list makes `at` throw std::out_of_range.
    constexpr std::array names{"", PELMORA_USER_PREFS_KEYS(PELMORA_NAME)};
#undef PELMORA_NAME
    return names.at(static_cast<size_t>(key));
}

std::string GetString(const Key& key, std::string_view defaultValue)
{
    return Preferences::GetString(key.name, defaultValue);
}

void SetString(const Key& key, std::string_view value, bool save)
{
    Preferences::SetString(key.name, value);
    SaveIf(save);
}

bool GetBoolean(const Key& key, bool defaultValue)
{
    // The default becomes 1 or 0 here; stored numbers other than 1 read as false.
    return GetInt(key, defaultValue) == 1;
}

void SetBoolean(const Key& key, bool value, bool save)
{
    SetInt(key, value, save);
}

int GetInt(const Key& key, int defaultValue)
{
    return Preferences::GetInt(key.name, defaultValue);
}

void SetInt(const Key& key, int value, bool save)
{
    Preferences::SetInt(key.name, value);
    SaveIf(save);
}

float GetFloat(const Key& key, float defaultValue)
{
    return Preferences::GetFloat(key.name, defaultValue);
}

void SetFloat(const Key& key, float value, bool save)
{
    Preferences::SetFloat(key.name, value);
    SaveIf(save);
}

void SetObj(const Key& key, const Json& value, bool save)
{
    // Null leaves the earlier text in place and skips the save too.
    if (!value.is_null())
        SetString(key, json::Write(value), save);
}

} // namespace pelmora::UserPrefsManager
