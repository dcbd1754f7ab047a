#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdio>

namespace pelmora::platform
{
namespace
{

/// The window is sized to the display, so its height tells the density better than the dots per inch that
/// desktops claim. It counts as a phone this many density-independent pixels tall.
constexpr float PhoneHeight = 900;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SessionLocale()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (std::string locale = Environment(name); !locale.empty())
            return locale;
    }
    return {};
}

bool DesktopPrefersDark()
{
    if (const std::string theme = Environment("GTK_THEME"); !theme.empty())
        return Text::Contains(Text::ToLower(theme), "dark");

    FILE* settings = popen("timeout 1 gsettings get org.gnome.desktop.interface color-scheme 2>/dev/null", "r");
    if (!settings)
        return false;
    char scheme[64] = {};
    const bool answered = std::fgets(scheme, sizeof scheme, settings) != nullptr;
    pclose(settings);
    return answered && Text::Contains(scheme, "dark");
}

/// A driven run takes nothing from the user's session and does nothing to it.
class DesktopDevice : public Device
{
public:
    explicit DesktopDevice(const LaunchOptions& options) : _driven(options.driven)
    {
        TakeLocale(!options.language.empty() || _driven ? options.language : SessionLocale());
        nightMode = options.dark || (!_driven && DesktopPrefersDark());
        density = std::max(ScreenSize().y / PhoneHeight, 1.0f);
        launchLink = options.link;

        utsname system{};
        uname(&system);
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        model = fmt::format("PC ({})", system.machine);
    }

    void SetKeepAwake(bool keepAwake) override
    {
        Device::SetKeepAwake(keepAwake);
        if (!_driven)
            keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

private:
    /// Reads the likes of "de", "pt-BR", "zh_TW.UTF-8" and "fr:en".
    void TakeLocale(const std::string& locale)
    {
        const std::string name = locale.substr(0, locale.find_first_of(".@:"));
        if (name.empty() || name == "C" || name == "POSIX")
            return;
        const size_t separator = name.find_first_of("_-");
        language = Text::ToLower(name.substr(0, separator));
        region = separator == name.npos ? "" : Text::ToUpper(name.substr(separator + 1));
    }

    void Launch(const std::string& url) override
    {
        if (_driven)
            return;
        // Anything else would reach the desktop's opener as a path or an option.
        const bool hasScheme = Text::Contains(url, ":") && std::isalpha(static_cast<unsigned char>(url.front()));
        if (!hasScheme || SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("An address could not be opened");
    }

    bool _driven;
};

} // namespace

std::shared_ptr<Device> Device::CreateDesktop()
{
    return std::make_shared<DesktopDevice>(Options());
}

} // namespace pelmora::platform
