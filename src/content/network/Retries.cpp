#include "content/network/Retries.h"

#include "content/network/NetworkConnection.h"
#include "engine/core/Time.h"
#include "engine/scene/Stage.h"

namespace pelmora
{

Retries::Retries()
{
    NetworkConnection::OnInternetConnected.Subscribe(this, [this] { _isDueNow = true; });
    // The game may have spent hours in the background, where no time passes for the delay.
    Stage::Current().OnPause.Subscribe(this, [this](bool paused) { _isDueNow |= !paused; });
}

void Retries::Add(std::string name, Attempt attempt)
{
    _waiting[std::move(name)] = std::move(attempt);
    if (!_rounds.IsRunning())
        _rounds = StartRoutine(Run());
}

void Retries::Remove(const std::string& name)
{
    _waiting.erase(name);
}

void Retries::Clear()
{
    _waiting.clear();
    _rounds.Stop();
}

Routine Retries::Run()
{
    double delay = FirstDelay;
    _isDueNow = false;
    while (!_waiting.empty())
    {
        const double due = Time::Now() + delay;
        co_await Until([this, due] {
            return NetworkConnection::IsConnected() && (std::exchange(_isDueNow, false) || Time::Now() >= due);
        });

        // All at once, as the update itself asks; what is added meanwhile waits for the next round.
        std::vector<std::pair<std::string, Attempt>> round(_waiting.begin(), _waiting.end());
        _waiting.clear();
        std::vector<Task<bool>> asking;
        for (const auto& [name, attempt] : round)
            asking.push_back(attempt());

        bool broughtSomething = false;
        for (std::size_t i = 0; i < round.size(); ++i)
        {
            const bool got = co_await asking[i];
            broughtSomething |= got;
            if (!got)
                _waiting.try_emplace(round[i].first, round[i].second);
        }
        delay = broughtSomething ? FirstDelay : std::min(delay * 2, LongestDelay);
    }
}

} // namespace pelmora
