#pragma once

#include "foundation/dormant/routines/Singletone.h"
#include "platform/device/AndroidObject.h"

namespace pelmora
{

/// Shows the phone's short pop-up messages.
class AndroidToaster : public Singletone<AndroidToaster>
{
public:
    AndroidToaster();

    /// An empty message shows nothing.
    void CallToast(const std::string& message) const;
    /// A key without a translation shows as itself, not as the default.
    void CallLocalizedToast(std::string_view key, std::string_view defaultMessage) const;

private:
    platform::AndroidObject _context;
    platform::AndroidObject _toastClass{"android.widget.Toast"};
    int _shortDuration;
};

} // namespace pelmora
