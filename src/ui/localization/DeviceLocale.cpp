/*
 * Holds one language code for the whole program, "en" until a locale sets another; on Android it
 * comes from Java's default locale. `LocalizationManager` reads it when the platform's language is
 * unknown.
 */
#include "ui/localization/DeviceLocale.h"

#include "engine/core/Statics.h"
#include "platform/device/AndroidObject.h"

namespace pelmora
{

namespace
{
std::string language = "en";
const StaticReset reset([] { language = "en"; });
} // namespace

const std::string& DeviceLocale::GetLanguage()
{
    return language;
}

void DeviceLocale::SetLanguage(std::string code)
{
    language = std::move(code);
}

void AndroidLocale::Initialize()
{
    SetLanguage(
        platform::AndroidObject("java.util.Locale").Call("getDefault").AsObject().Call("getLanguage").AsString());
}

} // namespace pelmora
