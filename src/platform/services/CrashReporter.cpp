/*
 * Appends each reported error to an outbox as an entry with its type and message, with no switch
 * to turn it off and no filtering of repeats.
 */
#include "platform/services/CrashReporter.h"

#include "engine/io/Json.h"
#include "platform/Outbox.h"

namespace pelmora::platform
{

namespace
{

class DesktopCrashReporter : public CrashReporter
{
public:
    void LogNonFatal(std::string_view type, std::string_view message) override
    {
        _outbox.Append({{"type", type}, {"message", message}});
    }

private:
    Outbox _outbox{"crashes"};
};

} // namespace

std::shared_ptr<CrashReporter> CrashReporter::CreateDesktop()
{
    return std::make_shared<DesktopCrashReporter>();
}

} // namespace pelmora::platform
