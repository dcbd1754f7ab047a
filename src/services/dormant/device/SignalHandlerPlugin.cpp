#include "services/dormant/device/SignalHandlerPlugin.h"

#include "engine/core/Log.h"

#include <atomic>
#include <csignal>

namespace pelmora
{

namespace
{

std::atomic<SignalHandlerPlugin::Handler> pending;
static_assert(decltype(pending)::is_always_lock_free);

void OnSignal(int)
{
    if (const SignalHandlerPlugin::Handler callback = pending.exchange(nullptr))
        callback();
}

} // namespace

bool SignalHandlerPlugin::Handle(int signal, Handler callback)
{
    if (signal != SIGTRAP && signal != SIGABRT && signal != SIGBUS && signal != SIGSEGV)
    {
        Log::Warning("NoHandler for signal {}", signal);
        return false;
    }
    pending = callback;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    // A real fault comes again when the handler returns, and must then end the process instead of looping.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    return sigaction(signal, &action, nullptr) == 0;
}

} // namespace pelmora
