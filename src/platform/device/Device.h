#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Types.h"

namespace pelmora::platform
{

/// The phone that the game runs on: what it says about itself, and what it hands to the app. The desktop fills the
/// values from the command line and the user's session; a test simply assigns to them.
/// Pause, focus and quit come through the `Stage`.
class Device
{
public:
    using PushData = OrderedMap<std::string, std::string>;

    static std::shared_ptr<Device> CreateDesktop();
    virtual ~Device() = default;

    /// The locale's language in lower case, such as "en" or "hi".
    std::string language = "en";
    /// The locale's region in upper case, such as "TW"; may be empty.
    std::string region;
    bool nightMode = false;
    /// Pixels for one density-independent pixel.
    float density = 1;
    /// What notches and system bars take from the screen, in pixels.
    Insets safeInsets;

    std::string operatingSystem;
    std::string model;
    std::string type = "Desktop";
    std::string appIdentifier = "com.example.pelmora";
    std::string appVersion = "1.0.0";
    int appBuildNumber = 1;

    /// The link that the app was opened with, if any.
    std::string launchLink;
    /// A link for the running app.
    Event<const std::string&> OnLinkActivated;
    /// A push message, with its data table if it has one.
    Event<const std::optional<PushData>&> OnPushMessage;

    /// In pixels: what the app has of the window, which leaves room beside it when the window is wider than the
    /// layouts go.
    Vec2 ScreenSize() const;
    /// In pixels from the bottom left of the app's screen.
    Rect SafeArea() const;
    float Dpi() const;
    /// A random id of this installation, made on first use.
    std::string UniqueId() const;

    /// Keeps the screen from going to sleep while the app runs.
    virtual void SetKeepAwake(bool keepAwake) { _keepAwake = keepAwake; }
    bool KeepsAwake() const { return _keepAwake; }

    /// Opens a web, mail or store address outside the app. Under the driver it is only recorded.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    virtual void Launch(const std::string& /*url*/) {}

    std::vector<std::string> _openedUrls;
    bool _keepAwake = false;
};

} // namespace pelmora::platform
