/*
 * Shows toasts with a context and a duration fetched once, at construction.
 */
#include "services/dormant/device/AndroidToaster.h"

#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

// `_toastClass` is declared before `_shortDuration`, so it already exists when the duration is
// read from it.
AndroidToaster::AndroidToaster()
    : _context(platform::AndroidObject::CurrentActivity().Call("getApplicationContext").AsObject()),
      _shortDuration(_toastClass.Get("LENGTH_SHORT").AsInt())
{}

void AndroidToaster::CallToast(const std::string& message) const
{
    // `makeText` only builds the toast; nothing appears until `show`.
    if (!message.empty())
        _toastClass.Call("makeText", {_context, message, _shortDuration}).AsObject().Call("show");
}

void AndroidToaster::CallLocalizedToast(std::string_view key, std::string_view) const
{
    CallToast(LocalizationManager::TranslateKey(key));
}

} // namespace pelmora
