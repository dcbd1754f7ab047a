#pragma once

namespace pelmora
{

/// Calls back once when the process gets a trap, an abort, a bus error or a segmentation fault.
class SignalHandlerPlugin
{
public:
    /// It runs inside the signal handler, on any thread, so it may only do async-signal-safe work.
    using Handler = void (*)();

    /// One callback serves all four signals: the last one wins. Returns false for any other signal.
    static bool Handle(int signal, Handler callback);
};

} // namespace pelmora
