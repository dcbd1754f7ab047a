/*
 * Answers questions about the screen and this installation from the device's plain fields and the
 * current stage. Sizes are worked out afresh on each call, so a change to the density or the
 * insets shows at once.
 */
#include "platform/device/Device.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "platform/device/AndroidObject.h"

#include <fmt/format.h>

#include <random>

namespace pelmora::platform
{
namespace
{

constexpr float DpiAtDensityOne = 160;
constexpr std::string_view UniqueIdKey = "device_unique_id";

} // namespace

Vec2 Device::ScreenSize() const
{
    // Without a stage the size is zero, and SafeArea then insets an empty rectangle.
    return Stage::Exists() ? Stage::Current().Viewport().Size() : Vec2{};
}

Rect Device::SafeArea() const
{
    return Rect::Between({}, ScreenSize()).Inset(safeInsets);
}

float Device::Dpi() const
{
    // A density of 2.5 gives 400.
    return density * DpiAtDensityOne;
}

std::string Device::UniqueId() const
{
    if (!Preferences::HasKey(UniqueIdKey))
    {
        std::random_device random;
        // Each number is padded to eight hex digits, so the id is 32 characters long.
        Preferences::SetString(UniqueIdKey,
                               fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::GetString(UniqueIdKey);
}

void Device::OpenUrl(const std::string& url)
{
    _openedUrls.push_back(url);
    // Only the scheme goes on file: the rest may hold ids.
    AndroidObject::CurrentActivity().Call("startActivity", {url.substr(0, url.find(':'))});
    Launch(url);
}

} // namespace pelmora::platform
