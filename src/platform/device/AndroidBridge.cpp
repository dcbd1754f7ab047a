/*
 * Answers calls and field reads from a table of functions keyed by class and member name. Call
 * remembers and records the invocation before it looks for the reply, whereas Get leaves no trace.
 * Methods and fields share the table, so a method and a field of the same name in one class have
 * the same answer.
 */
#include "platform/device/AndroidBridge.h"

#include "engine/io/Json.h"
#include "platform/Outbox.h"

namespace pelmora::platform
{
namespace
{

constexpr size_t MaxRememberedCalls = 1000;

// Visits an AndroidValue's alternatives. Callbacks and objects have no plain JSON form and are
// written as their class names; the generic overload takes what the exact ones do not, such as
// numbers and strings.
struct ToJson
{
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const Callback&) const { return {{"object", "java.lang.Runnable"}}; }
    Json operator()(const AndroidObject& object) const { return {{"object", object.ClassName()}}; }
    Json operator()(const auto& plain) const { return plain; }
};

void Record(const AndroidBridge::Invocation& call)
{
    Json arguments = Json::array();
    for (const AndroidValue& argument : call.arguments)
        arguments.push_back(std::visit(ToJson(), argument.Raw()));
    Outbox("device").Append({{"class", call.className}, {"method", call.method}, {"arguments", arguments}});
}

} // namespace

AndroidValue AndroidBridge::Call(const std::string& className, const std::string& method,
                                 const AndroidArguments& arguments)
{
    // Drops the oldest call to make room, so at most 1000 stay in memory.
    if (_calls.size() == MaxRememberedCalls)
        _calls.pop_front();
    _calls.push_back({className, method, arguments});
    // Done before the reply, so that the call is on record even if its answerer throws.
    Record(_calls.back());
    return Reply(className, method, arguments);
}

AndroidValue AndroidBridge::Get(const std::string& className, const std::string& field) const
{
    return Reply(className, field, {});
}

void AndroidBridge::Answer(const std::string& className, const std::string& member, AndroidValue value)
{
    AnswerWith(className, member, [value](const AndroidArguments&) { return value; });
}

void AndroidBridge::AnswerWith(const std::string& className, const std::string& member, Answerer answerer)
{
    // Takes the place of an earlier answer for the same pair.
    _answers[{className, member}] = std::move(answerer);
}

std::vector<AndroidBridge::Invocation> AndroidBridge::CallsOf(std::string_view method) const
{
    std::vector<Invocation> calls;
    std::ranges::copy_if(_calls, std::back_inserter(calls), [&](const auto& call) { return call.method == method; });
    return calls;
}

AndroidValue AndroidBridge::Reply(const std::string& className, const std::string& member,
                                  const AndroidArguments& arguments) const
{
    const auto found = _answers.find({className, member});
    return found == _answers.end() ? AndroidValue() : found->second(arguments);
}

} // namespace pelmora::platform
