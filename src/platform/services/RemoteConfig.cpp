/*
 * Fetches a JSON object from the server, sets it aside, and makes it the source of lookups when
 * Activate is called. Activated values are also written to a file, which is read back when an
 * instance is created. A fetch that fails clears what was set aside but leaves the active values,
 * so lookups go on with the last activated set.
 */
#include "platform/services/RemoteConfig.h"

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "platform/Platform.h"

namespace pelmora::platform
{

namespace
{

constexpr std::size_t MaxConfigBytes = 1 << 20;

using Values = std::map<std::string, std::string, std::less<>>;

/// The service deals in texts, so a number, a list or an object stands for its JSON.
std::optional<Values> ToValues(const std::optional<Json>& config)
{
    if (!config || !config->is_object())
        return std::nullopt;
    Values values;
    for (const auto& entry : config->items())
    {
        // {"a": 5, "b": null, "c": "x"} becomes a = "5" and c = "x"; the null key counts as
        // absent, so GetValue reports it as Static.
        if (!entry.value().is_null())
            values[entry.key()] =
                entry.value().is_string() ? entry.value().get<std::string>() : json::Write(entry.value());
    }
    return values;
}

class DesktopRemoteConfig : public RemoteConfig, public Object
{
public:
    Task<> Fetch() override
    {
        _status = FetchStatus::Pending;
        const Task<HttpResponse> request =
            Http::Get(Http::Below(Options().server, "config.json"), {.maxBytes = MaxConfigBytes});
        const HttpResponse response = co_await request;
        // An empty object still counts as a success, and activating it clears the active values.
        _fetched = response.Succeeded() ? ToValues(json::Parse(response.BodyText())) : std::nullopt;
        _status = _fetched ? FetchStatus::Success : FetchStatus::Failure;
    }

    FetchStatus LastFetchStatus() const override { return _status; }

    Task<> Activate() override
    {
        // The fetched set stays after activation, so a second call finds no difference and writes
        // nothing.
        if (_fetched && *_fetched != _active)
        {
            _active = *_fetched;
            Files::Write(_file, ToBytes(json::Write(_active)));
        }
        co_return;
    }

    Value GetValue(std::string_view key) const override
    {
        const auto found = _active.find(key);
        return found == _active.end() ? Value{} : Value{found->second, Source::Remote};
    }

private:
    // Must stay declared above _active, whose initializer reads this path: members are initialized
    // in the order of their declaration.
    const std::filesystem::path _file = Paths::Data() / "remote-config.json";
    Values _active = ToValues(json::Load(_file)).value_or(Values());
    std::optional<Values> _fetched;
    FetchStatus _status = FetchStatus::Pending;
};

} // namespace

std::shared_ptr<RemoteConfig> RemoteConfig::CreateDesktop()
{
    return std::make_shared<DesktopRemoteConfig>();
}

} // namespace pelmora::platform
