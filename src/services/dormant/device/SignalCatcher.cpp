/*
 * Registers signals given as text and ends the process when one arrives. `AddSignalHandler`
 * installs `OnSignal` through the plug-in; `OnSignal` turns the stored number into text for
 * `Handler`, which writes its lines and kills. Whatever runs from `OnSignal` on must stay
 * async-signal-safe: no allocation, no locks, no log.
 */
#include "services/dormant/device/SignalCatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "services/dormant/device/SignalHandlerPlugin.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <unistd.h>

namespace pelmora
{

namespace
{

bool activated = false;
const StaticReset reset([] { activated = false; });
std::atomic<int> caughtSignal;

void WriteLine(std::string_view signalText, std::string_view ending)
{
    // Written piece by piece, since joining the text could allocate. A failed write drops the rest
    // of the line, but the kill still follows.
    for (const std::string_view piece : {std::string_view("SignalCatcher -> SIGNAL "), signalText, ending})
    {
        if (write(STDERR_FILENO, piece.data(), piece.size()) < 0)
            return;
    }
}

void OnSignal()
{
    // The longest int, -2147483648, takes 11 characters, so the conversion always fits.
    char digits[12];
    SignalCatcher::Handler({digits, std::to_chars(digits, std::end(digits), caughtSignal.load()).ptr});
}

} // namespace

void SignalCatcher::Activate(bool activate, std::string_view)
{
    // Passing false does not undo an earlier true.
    activated |= activate;
}

bool SignalCatcher::IsActivated()
{
    return activated;
}

void SignalCatcher::AddSignalHandler(std::string_view signalText)
{
    int signal = 0;
    const char* end = signalText.data() + signalText.size();
    // The whole text has to be a number that fits an int: `11` passes, while `11x` and an empty
    // text are ignored.
    if (const auto read = std::from_chars(signalText.data(), end, signal); read.ec != std::errc() || read.ptr != end)
        return;
    Log::Info("SignalCatcher -> Handle {}", signal);
    // A number that the plug-in refuses leaves the stored one as it was.
    if (SignalHandlerPlugin::Handle(signal, OnSignal))
        caughtSignal = signal;
}

void SignalCatcher::Handler(std::string_view signalText)
{
    WriteLine(signalText, " STARTED\n");
    WriteLine(signalText, " FORCE KILL\n");
    // SIGKILL cannot be caught or ignored, so no other handler can hold up the end.
    kill(getpid(), SIGKILL);
}

void SignalCatcher::SimulateSignal(int signal)
{
    Log::Info("SignalCatcher -> SIGNAL {} SIMULATE START", signal);
    // Sends a real signal, so without a handler its default action applies, which for many signals
    // ends the process.
    kill(getpid(), signal);
}

} // namespace pelmora
