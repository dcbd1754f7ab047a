#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Task.h"

#include <map>

namespace pelmora
{

/// Asks again, while the game runs, for what a server failed to give: 5 seconds after the failure, then twice as
/// long after each round in which every attempt fails again, never more than 5 minutes apart, and at once when the
/// device comes online or the game back from the background. Nothing is asked for offline. A round in which some
/// attempt succeeds starts the delays over, since the server is answering again. Its rounds end with it.
class Retries : public Object, private RoutineRunner
{
public:
    /// Answers whether it got what it asked for.
    using Attempt = std::function<Task<bool>()>;

    static constexpr double FirstDelay = 5;
    static constexpr double LongestDelay = 300;

    Retries();

    /// Takes the place of an attempt of that name that is waiting.
    void Add(std::string name, Attempt attempt);
    /// As when the thing arrived by other means.
    void Remove(const std::string& name);
    void Clear();

private:
    Routine Run();

    std::map<std::string, Attempt> _waiting;
    RoutineHandle _rounds;
    bool _isDueNow = false;
};

} // namespace pelmora
