/*
 * Keeps the last known connection state in one flag for the whole program, which a routine
 * refreshes from `Initialize` until `Dispose`.
 */
#include "content/network/NetworkConnection.h"

#include "app/MainManager.h"
#include "platform/Platform.h"
#include "platform/services/Reachability.h"

namespace pelmora
{

namespace
{

constexpr double PollSeconds = 5;

// Starts as false, so a first poll that finds a connection raises `OnInternetConnected`.
bool isConnected = false;

const StaticReset reset([] {
    isConnected = false;
    NetworkConnection::OnInternetConnected.Clear();
    NetworkConnection::OnInternetDisconnected.Clear();
});

} // namespace

bool NetworkConnection::IsConnected()
{
    return isConnected;
}

bool NetworkConnection::IsConnectedNow()
{
    using platform::Reachability;
    const bool connected = platform::Use<Reachability>().Current() != Reachability::Status::NotReachable;
    // A handler must go by which event was raised, as `IsConnected` still gives the old answer
    // here.
    if (connected != isConnected)
        (connected ? OnInternetConnected : OnInternetDisconnected).Raise();
    isConnected = connected;
    return connected;
}

void NetworkConnection::Initialize()
{
    _connectionRoutine = MainManager::RoutineHost().StartRoutine(Poll());
}

void NetworkConnection::Dispose()
{
    _connectionRoutine.Stop();
}

Routine NetworkConnection::Poll()
{
    while (true)
    {
        IsConnectedNow();
        co_await Seconds(PollSeconds);
    }
}

} // namespace pelmora
