#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace pelmora
{

/// Asks the device every few seconds whether it can reach the internet, and announces changes.
class NetworkConnection : public virtual Object
{
public:
    /// The answer of the last poll.
    static bool IsConnected();
    /// Polls at once.
    static bool IsConnectedNow();

    /// Both are raised before `IsConnected` changes.
    static inline Event<> OnInternetConnected;
    static inline Event<> OnInternetDisconnected;

    void Initialize();
    void Dispose();

private:
    Routine Poll();

    RoutineHandle _connectionRoutine;
};

} // namespace pelmora
