#pragma once

#include <memory>
#include <string_view>

namespace pelmora::platform
{

/// Collects errors that the game survived. The desktop writes them to Outbox/crashes.jsonl.
class CrashReporter
{
public:
    static std::shared_ptr<CrashReporter> CreateDesktop();
    virtual ~CrashReporter() = default;

    virtual void LogNonFatal(std::string_view type, std::string_view message) = 0;
};

} // namespace pelmora::platform
