#pragma once

#include "content/remote/RemoteConfigManager.h"
#include "platform/services/RemoteConfig.h"

#include <variant>

namespace pelmora
{

/// One tunable value: its key at the service, its default, which also fixes its type, and what it accepts.
class RemoteConfigManager::RemoteValue
{
public:
    using Raw = platform::RemoteConfig::Value;
    using Validator = std::function<bool(const Raw&)>;
    using Default = std::variant<int, float, std::string>;

    RemoteValue(Default defaultValue, std::string key, Validator validation = {}, bool couldBeEmptyString = false);

    /// Its entry in the table of all keys.
    static const RemoteValue& Of(RemoteKey key);

    bool isInt() const { return std::holds_alternative<int>(DefaultValue); }
    bool isFloat() const { return std::holds_alternative<float>(DefaultValue); }
    bool isString() const { return std::holds_alternative<std::string>(DefaultValue); }

    // An invalid value reads as the default, and is reported if it came from the service.
    int GetInt(bool isDefault) const;
    float GetFloat(bool isDefault) const;
    std::string GetString(bool isDefault) const;

    /// A text of the service as a number. An int takes the low 32 bits of a larger number; a float that is out of
    /// range is none.
    static std::optional<std::int64_t> IntOf(std::string_view text);
    static std::optional<float> FloatOf(std::string_view text);

    /// What the service holds; nothing while the app services are down.
    Raw GetValue() const;
    bool IsValid(const Raw& value) const;
    /// Whether a per-user copy that is stored as `value` may stand.
    bool IsValidStored(int value) const;
    /// Tells the crash reporter that a value was not taken.
    void ReportInvalid() const;
    /// Whether the service holds a valid value that equals the default.
    bool IsDefault() const;

    Default DefaultValue;
    std::string Key;
    bool isCouldBeEmpty;
    Validator customValidation;

private:
    template <class T, class Convert>
    T Get(bool isDefault, Convert convert) const;
};

} // namespace pelmora
