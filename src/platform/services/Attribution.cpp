/*
 * Records attribution calls as JSON entries in an outbox. Every entry goes through one private
 * method that drops it unless tracking is on, which Start turns on and ForgetUser turns off. Calls
 * made before Start are therefore lost, not kept for later.
 */
#include "platform/services/Attribution.h"

#include "engine/io/Json.h"
#include "platform/Outbox.h"

namespace pelmora::platform
{

namespace
{

class DesktopAttribution : public Attribution
{
public:
    void Start(const Configuration& configuration) override
    {
        // Has to come before the write, which would otherwise drop the start entry itself.
        _tracking = true;
        Write(
            {{"call", "start"}, {"production", configuration.production}, {"urlStrategy", configuration.urlStrategy}});
    }

    void Track(const TrackedEvent& event) override
    {
        Json parameters = Json::object();
        // A name that occurs twice keeps its last value, since the table is an object.
        for (const auto& [name, value] : event.callbackParameters)
            parameters[name] = value;
        Write({{"call", "event"}, {"event", event.name}, {"parameters", parameters}});
    }

    void TrackAdRevenue(const AdRevenue& ad) override
    {
        Write({{"call", "adRevenue"},
               {"source", ad.source},
               {"revenue", ad.revenue},
               {"currency", ad.currency},
               {"network", ad.network},
               {"unit", ad.unit},
               {"placement", ad.placement}});
    }

    void SetPushToken(const std::string&) override { Write({{"call", "pushToken"}}); }

    void ForgetUser() override
    {
        // With the flag down, later calls add nothing to the emptied outbox until Start is called
        // again.
        _tracking = false;
        _outbox.Clear();
    }

private:
    void Write(const Json& entry) const
    {
        if (_tracking)
            _outbox.Append(entry);
    }

    Outbox _outbox{"attribution"};
    bool _tracking = false;
};

} // namespace

std::shared_ptr<Attribution> Attribution::CreateDesktop()
{
    return std::make_shared<DesktopAttribution>();
}

} // namespace pelmora::platform
