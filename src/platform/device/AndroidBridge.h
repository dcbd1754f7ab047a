#pragma once

#include "platform/device/AndroidObject.h"

#include <deque>
#include <map>
#include <memory>

namespace pelmora::platform
{

/// The far end of every `AndroidObject`. On the desktop it answers as a phone would, from what `Device` says, and
/// records each call in Outbox/device.jsonl. A member that it has no answer for gives nothing.
class AndroidBridge
{
public:
    struct Invocation
    {
        std::string className;
        std::string method;
        AndroidArguments arguments;
    };

    using Answerer = std::function<AndroidValue(const AndroidArguments&)>;

    static std::shared_ptr<AndroidBridge> CreateDesktop();

    AndroidValue Call(const std::string& className, const std::string& method, const AndroidArguments& arguments);
    AndroidValue Get(const std::string& className, const std::string& field) const;

    /// Sets what a method or a field gives from now on.
    void Answer(const std::string& className, const std::string& member, AndroidValue value);
    void AnswerWith(const std::string& className, const std::string& member, Answerer answerer);

    /// The latest calls, oldest first.
    const std::deque<Invocation>& Calls() const { return _calls; }
    std::vector<Invocation> CallsOf(std::string_view method) const;
    void ForgetCalls() { _calls.clear(); }

private:
    AndroidValue Reply(const std::string& className, const std::string& member,
                       const AndroidArguments& arguments) const;

    std::map<std::pair<std::string, std::string>, Answerer> _answers;
    std::deque<Invocation> _calls;
};

} // namespace pelmora::platform
