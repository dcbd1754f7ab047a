/*
 * Turns the service's text for one key into a typed value, or falls back to the key's default. The
 * typed getters share `Get`, which fetches the raw text, converts it and then asks `IsValid`.
 * While the app services are down the raw value is empty, so reads work from the start.
 */
#include "content/remote/RemoteValue.h"

#include "content/remote/AppServicesManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/Platform.h"
#include "platform/services/CrashReporter.h"

#include <cmath>

namespace pelmora
{

namespace
{

using RemoteValue = RemoteConfigManager::RemoteValue;

constexpr float FloatTolerance = 0.001f;

} // namespace

// `isCouldBeEmpty` looks at the member, not at the parameter, which has been moved from by then.
// This relies on `DefaultValue` being declared before it in the class.
RemoteValue::RemoteValue(Default defaultValue, std::string key, Validator validation, bool couldBeEmptyString)
    : DefaultValue(std::move(defaultValue)), Key(std::move(key)),
      isCouldBeEmpty(isString() && (couldBeEmptyString || std::get<std::string>(DefaultValue).empty())),
      customValidation(std::move(validation))
{}

template <class T, class Convert>
T RemoteValue::Get(bool isDefault, Convert convert) const
{
    if (!isDefault)
    {
        const Raw value = GetValue();
        if (const auto converted = convert(value.text); converted && IsValid(value))
            return static_cast<T>(*converted);
        // A value that did not come from the service, such as the empty one before start-up, falls
        // back without a report.
        if (value.source == platform::RemoteConfig::Source::Remote)
            ReportInvalid();
    }
    // The getter must match the type of the default; for another type `std::get` throws
    // `std::bad_variant_access`.
    return std::get<T>(DefaultValue);
}

int RemoteValue::GetInt(bool isDefault) const
{
    return Get<int>(isDefault, IntOf);
}

float RemoteValue::GetFloat(bool isDefault) const
{
    return Get<float>(isDefault, FloatOf);
}

std::string RemoteValue::GetString(bool isDefault) const
{
    // The pointer is never null, so even an empty text counts as converted and `IsValid` decides
    // whether it may stand.
    return Get<std::string>(isDefault, [](const std::string& text) { return &text; });
}

std::optional<std::int64_t> RemoteValue::IntOf(std::string_view text)
{
    return Text::ParseInt64(text);
}

std::optional<float> RemoteValue::FloatOf(std::string_view text)
{
    return Text::ParseFloat(text);
}

RemoteValue::Raw RemoteValue::GetValue() const
{
    return AppServicesManager::IsInitialized() ? platform::Use<platform::RemoteConfig>().GetValue(Key) : Raw{};
}

bool RemoteValue::IsValid(const Raw& value) const
{
    return (isCouldBeEmpty || !value.text.empty()) && (!customValidation || customValidation(value));
}

bool RemoteValue::IsValidStored(int value) const
{
    return IsValid({.text = std::to_string(value), .source = platform::RemoteConfig::Source::Remote});
}

void RemoteValue::ReportInvalid() const
{
    platform::Use<platform::CrashReporter>().LogNonFatal("RemoteConfigInvalidException",
                                                         "Invalid " + Key + ", return default value");
}

bool RemoteValue::IsDefault() const
{
    const Raw value = GetValue();
    if (!IsValid(value))
    {
        Log::Warning("[Remote Config] Value {} is invalid!!!", Key);
        return false;
    }
    if (isString())
        return value.text == GetString(true);
    // Compared in 64 bits, without narrowing: "4294967297" does not equal a default of 1, although
    // `GetInt` reads it as 1.
    if (isInt())
        return Text::ParseInt64(value.text) == GetInt(true);
    // The default is a float and the text is parsed as a double, so 0.001 and 0.001f differ
    // slightly and an exact comparison would fail.
    const std::optional<double> number = Text::ParseDouble(value.text);
    return number && std::abs(*number - GetFloat(true)) < FloatTolerance;
}

} // namespace pelmora
