#include "engine/io/Json.h"

#include "engine/core/Text.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"

namespace pelmora
{
namespace
{

constexpr int MaxDepth = 64;

/// The place of the last character of the string or comment that begins at `start`; `start` when none does.
std::size_t EndOfOpaque(std::string_view text, std::size_t start)
{
    if (text[start] == '"')
    {
        std::size_t at = start + 1;
        while (at < text.size() && text[at] != '"')
            at += text[at] == '\\' ? 2 : 1;
        return at;
    }
    if (text.substr(start, 2) == "//")
        return std::min(text.find_first_of("\r\n", start), text.size());
    if (text.substr(start, 2) == "/*")
        return std::min(text.find("*/", start + 2), text.size()) + 1;
    return start;
}

/// Copying and writing a value recurse, so depth is bounded before there is one.
bool IsTooDeep(std::string_view text)
{
    int depth = 0;
    for (std::size_t at = 0; at < text.size() && depth <= MaxDepth; ++at)
    {
        const char letter = text[at];
        if (letter == '[' || letter == '{')
            ++depth;
        else if (letter == ']' || letter == '}')
            --depth;
        else if (letter == '"' || letter == '/')
            at = EndOfOpaque(text, at);
    }
    return depth > MaxDepth;
}

/// Builds the value as the library's own reader does, and gives up as soon as `leaving` is cancelled, so that a long
/// document read on a worker does not hold up a quit. The library's reader with a callback would do the same, but
/// it looks through the whole parent object at the end of each nested one.
class Reader : public nlohmann::detail::json_sax_dom_parser<Json>
{
public:
    Reader(Json& result, CancellationToken leaving, std::size_t maxItems = SIZE_MAX)
        : json_sax_dom_parser(result, /* allow_exceptions */ false), _leaving(std::move(leaving)), _maxItems(maxItems)
    {}

    bool key(Json::string_t& name)
    {
        // A member is added at its name, so the top-level object stops there.
        if (_depth == 1 && _items == _maxItems)
            _full = true;
        return !_leaving.IsCancelled() && !_full && json_sax_dom_parser::key(name);
    }
    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_object()
    {
        --_depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array()
    {
        --_depth;
        return json_sax_dom_parser::end_array();
    }

    /// Whether it stopped before an item beyond the bound. What it read up to there is whole.
    bool IsFull() const { return _full; }

private:
    bool Enter()
    {
        if (_leaving.IsCancelled())
            return false;
        if (_depth++ == 1 && _items++ == _maxItems)
            _full = true;
        return !_full;
    }

    CancellationToken _leaving;
    std::size_t _maxItems;
    std::size_t _items = 0;
    int _depth = 0;
    bool _full = false;
};

template <class T>
bool Assign(const std::optional<T>& value, T& target)
{
    if (value)
        target = *value;
    return value.has_value();
}

const std::string& TextOf(const Json& value)
{
    return value.get_ref<const std::string&>();
}

} // namespace

std::optional<Json> json::Parse(std::string_view text)
{
    return ParseFirst(text, SIZE_MAX).value;
}

json::Prefix json::ParseFirst(std::string_view text, std::size_t maxItems)
{
    if (IsTooDeep(text))
        return {};
    Json value;
    Reader reader(value, Workers::Leaving(), maxItems);
    const bool read = Json::sax_parse(text, &reader, Json::input_format_t::json, /* strict */ true,
                                      /* ignore_comments */ true);
    if (reader.IsFull())
        return {.value = std::move(value), .cut = true};
    if (!read || reader.is_errored())
        return {};
    return {.value = std::move(value)};
}

std::optional<Json> json::Load(const std::filesystem::path& file)
{
    try
    {
        return Parse(Files::ReadText(file).value_or(""));
    }
    catch (const std::system_error&)
    {
        return std::nullopt;
    }
}

std::string json::Write(const Json& value, int indent)
{
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& json::Member(const Json& object, std::string_view name)
{
    static const Json& null = *new Json;
    if (!object.is_object())
        return null;

    const auto& members = object.get_ref<const Json::object_t&>();
    auto found = std::ranges::find_if(members, [&](const auto& member) { return member.first == name; });
    if (found == members.end())
    {
        found = std::ranges::find_if(members, [&](const auto& member) {
            return member.first.size() == name.size() && Text::EqualsIgnoreCase(member.first, name);
        });
    }
    return found == members.end() ? null : found->second;
}

bool json::Read(const Json& value, bool& target)
{
    if (value.is_string())
        return Assign(Text::ParseBool(TextOf(value)), target);
    if (!value.is_boolean() && !value.is_number())
        return false;
    target = value.is_boolean() ? value.get<bool>() : value.get<double>() != 0;
    return true;
}

bool json::Read(const Json& value, int& target)
{
    const auto wide = As<std::int64_t>(value);
    return wide && std::in_range<int>(*wide) && Assign<int>(static_cast<int>(*wide), target);
}

bool json::Read(const Json& value, std::int64_t& target)
{
    if (value.is_string())
        return Assign(Text::ParseInt64(TextOf(value)), target);
    if (value.is_number_float())
    {
        const double number = std::nearbyint(value.get<double>());
        return std::abs(number) < 0x1p63 && Assign<std::int64_t>(static_cast<std::int64_t>(number), target);
    }
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
        return false;
    return value.is_number() && Assign<std::int64_t>(value.get<std::int64_t>(), target);
}

bool json::Read(const Json& value, float& target)
{
    const auto wide = As<double>(value);
    return wide && std::abs(*wide) <= std::numeric_limits<float>::max() &&
           Assign<float>(static_cast<float>(*wide), target);
}

bool json::Read(const Json& value, double& target)
{
    if (value.is_string())
        return Assign(Text::ParseDouble(TextOf(value)), target);
    return value.is_number() && Assign<double>(value.get<double>(), target);
}

bool json::Read(const Json& value, std::string& target)
{
    if (value.is_null() || value.is_structured())
        return false;
    target = value.is_string() ? TextOf(value) : Write(value);
    return true;
}

} // namespace pelmora
