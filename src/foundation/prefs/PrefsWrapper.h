#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <vector>

/// Typed access to the preferences that never writes on reading. Its booleans and dates are encoded differently
/// from those of `PrefsExtensions`, so a key stays with one of the two for good.
namespace pelmora::PrefsWrapper
{

bool Exists(const std::string& key);
/// Deletes every key.
void Clear();

std::string GetString(const std::string& key);
void SetString(const std::string& key, const std::string& value);
int GetInt(const std::string& key);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key);
void SetFloat(const std::string& key, float value);

/// Stored as the text "1" or "0".
bool GetBool(const std::string& key, const std::string& defaultText = "0");
void SetBool(const std::string& key, bool value);

/// Stored as "03/05/2024 14:07:09", without fractions or kind. Missing or damaged text is the earliest date.
DateTime GetDateTime(const std::string& key);
void SetDateTime(const std::string& key, DateTime date);

/// Stored one item a line; empty items are lost.
std::vector<std::string> GetStringList(const std::string& key);
void SetStringList(const std::string& key, const std::vector<std::string>& items);

/// Stored one character an item.
std::vector<bool> GetBoolList(const std::string& key);
void SetBoolList(const std::string& key, const std::vector<bool>& items);

} // namespace pelmora::PrefsWrapper
