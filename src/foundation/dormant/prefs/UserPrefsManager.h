#pragma once

#include "engine/io/Json.h"
#include "foundation/dormant/prefs/UserPrefsKeys.h"

/// Typed access to the preferences by a text or by the name of an enumerator. With `save`, a setter also has the
/// store written at once.
namespace pelmora::UserPrefsManager
{

std::string GetKey(GameEnums::UserPrefsKeys key);

struct Key
{
    Key(const char* text) : name(text) {}
    Key(std::string text) : name(std::move(text)) {}
    Key(GameEnums::UserPrefsKeys key) : name(GetKey(key)) {}
    std::string name;
};

std::string GetString(const Key& key, std::string_view defaultValue = {});
void SetString(const Key& key, std::string_view value, bool save = false);
bool GetBoolean(const Key& key, bool defaultValue = false);
void SetBoolean(const Key& key, bool value, bool save = false);
int GetInt(const Key& key, int defaultValue = 0);
void SetInt(const Key& key, int value, bool save = false);
float GetFloat(const Key& key, float defaultValue = 0);
void SetFloat(const Key& key, float value, bool save = false);

/// From JSON text. `defaultValue` is for a missing or empty text; a damaged one gives an empty T.
template <class T>
T GetObj(const Key& key, T defaultValue = {})
{
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : json::As<T>(json::Parse(text).value_or(Json())).value_or(T{});
}

/// Does nothing for null.
void SetObj(const Key& key, const Json& value, bool save = false);

} // namespace pelmora::UserPrefsManager
