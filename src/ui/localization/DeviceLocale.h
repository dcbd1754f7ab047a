#pragma once

#include <string>

namespace pelmora
{

/// The device's own language code, for the languages that the platform has no value for.
class DeviceLocale
{
public:
    virtual ~DeviceLocale() = default;

    static const std::string& GetLanguage();
    virtual void Initialize() {}

protected:
    static void SetLanguage(std::string code);
};

/// Reads the code of the phone's default locale.
class AndroidLocale : public DeviceLocale
{
public:
    void Initialize() override;
};

/// Leaves the code at English.
class EditorLocale : public DeviceLocale
{};

} // namespace pelmora
