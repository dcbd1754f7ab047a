/*
 * Forwards text, ints and floats straight to `Preferences`, and packs booleans, dates and lists
 * into one string per key for the matching getter to unpack. Each setter and getter pair has to
 * agree on its encoding, because values stored earlier are read back by the same rules.
 */
#include "foundation/prefs/PrefsWrapper.h"

#include "engine/core/Text.h"
#include "engine/io/Preferences.h"

namespace pelmora::PrefsWrapper
{

namespace
{
constexpr char ListSeparator = '\n';
}

bool Exists(const std::string& key)
{
    return Preferences::HasKey(key);
}

void Clear()
{
    Preferences::DeleteAll();
}

std::string GetString(const std::string& key)
{
    return Preferences::GetString(key);
}

void SetString(const std::string& key, const std::string& value)
{
    Preferences::SetString(key, value);
}

int GetInt(const std::string& key)
{
    return Preferences::GetInt(key);
}

void SetInt(const std::string& key, int value)
{
    Preferences::SetInt(key, value);
}

float GetFloat(const std::string& key)
{
    return Preferences::GetFloat(key);
}

void SetFloat(const std::string& key, float value)
{
    Preferences::SetFloat(key, value);
}

bool GetBool(const std::string& key, const std::string& defaultText)
{
    // Only the exact text "1" counts as true, and `defaultText` goes through the same comparison.
    return Preferences::GetString(key, defaultText) == "1";
}

void SetBool(const std::string& key, bool value)
{
    SetString(key, value ? "1" : "0");
}

DateTime GetDateTime(const std::string& key)
{
    // `MinValue` is also a date that can be stored, so use `Exists` where a missing date matters.
    return DateTime::Parse(GetString(key)).value_or(DateTime::MinValue());
}

void SetDateTime(const std::string& key, DateTime date)
{
    SetString(key, date.ToString("MM/dd/yyyy HH:mm:ss"));
}

std::vector<std::string> GetStringList(const std::string& key)
{
    return Text::Split(GetString(key), ListSeparator, Text::Empties::Drop);
}

void SetStringList(const std::string& key, const std::vector<std::string>& items)
{
    std::string text;
    // {"a", "b"} becomes "a\nb\n", and reading drops the empty piece at the end. An item must not
    // hold a line break, or it comes back as two.
    for (const std::string& item : items)
        text += item + ListSeparator;
    SetString(key, text);
}

std::vector<bool> GetBoolList(const std::string& key)
{
    std::vector<bool> items;
    // "101" reads as true, false, true.
    for (const char item : GetString(key))
        items.push_back(item != '0');
    return items;
}

void SetBoolList(const std::string& key, const std::vector<bool>& items)
{
    std::string text;
    for (const bool item : items)
        text += item ? '1' : '0';
    SetString(key, text);
}

} // namespace pelmora::PrefsWrapper
