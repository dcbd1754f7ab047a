/*
 * Splits markup into bare UTF-8 text and the byte ranges that its tags cover. Parse repairs the
 * encoding first, then walks the bytes once, offers what stands between < and > to Open or Close,
 * and copies whatever they reject into the text. A span is open while its end is npos, so the list
 * of spans doubles as the stack of open tags.
 */
#include "engine/render/text/RichText.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <optional>

namespace pelmora
{
namespace
{

using Tag = RichText::Tag;

constexpr std::string_view SpritePlaceholder = "\uFFFC";

std::optional<Tag> TagNamed(std::string_view name)
{
    // In the order of the enumerators of Tag, because the index found is cast to one.
    constexpr std::array<std::string_view, 7> names{"b", "i", "u", "color", "size", "link", "sprite"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Tag>(found - names.begin()));
}

bool Suits(Tag tag, std::string_view value)
{
    switch (tag)
    {
    case Tag::Color:
        return (value.size() == 7 || value.size() == 9) && value[0] == '#' &&
               value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    // This admits 1 to 999, so std::stof can read the value later without throwing.
    case Tag::Size:
        return !value.empty() && value.size() <= 3 && value[0] != '0' &&
               value.find_first_not_of("0123456789") == std::string_view::npos;
    case Tag::Link:
    case Tag::Sprite:
        return !value.empty();
    default:
        return value.empty();
    }
}

bool Close(RichText& rich, std::string_view name)
{
    const std::optional<Tag> tag = TagNamed(name);
    // Searches from the back, so the innermost open tag of that name is closed even when tags
    // overlap: </b> after <b><i> closes the b and leaves the i open.
    const auto open = std::find_if(rich.spans.rbegin(), rich.spans.rend(), [tag](const RichText::Span& span) {
        return span.tag == tag && span.end == std::string::npos;
    });
    if (open == rich.spans.rend())
        return false;
    open->end = rich.text.size();
    return true;
}

bool Open(RichText& rich, std::string_view body)
{
    const size_t equals = body.find('=');
    const std::optional<Tag> tag = TagNamed(body.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? "" : body.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!tag || !Suits(*tag, value))
        return false;

    rich.spans.push_back({*tag, std::string(value), rich.text.size()});
    // A sprite is closed at once around its placeholder, so </sprite> finds nothing open and stays
    // in the text.
    if (tag == Tag::Sprite)
    {
        rich.text += SpritePlaceholder;
        rich.spans.back().end = rich.text.size();
    }
    return true;
}

} // namespace

RichText RichText::Plain(std::string_view text)
{
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty())
        return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    RichText plain{valid};
    g_free(valid);
    return plain;
}

RichText RichText::Parse(std::string_view markup)
{
    const std::string source = Plain(markup).text;
    RichText rich;
    for (size_t at = 0; at < source.size(); ++at)
    {
        // A second < before any > makes the first one plain text: in "1 < <b>2" only <b> is a tag.
        const size_t end = source[at] == '<' ? source.find_first_of("<>", at + 1) : std::string::npos;
        if (end != std::string::npos && source[end] == '>')
        {
            const std::string_view body = std::string_view(source).substr(at + 1, end - at - 1);
            if (body.starts_with('/') ? Close(rich, body.substr(1)) : Open(rich, body))
            {
                at = end;
                continue;
            }
        }
        rich.text += source[at];
    }
    for (Span& span : rich.spans)
        span.end = std::min(span.end, rich.text.size());
    return rich;
}

std::string RichText::Readable() const
{
    std::string readable = text;
    // The position stays put after an erase, so placeholders in a row are all found.
    for (size_t at = 0; (at = readable.find(SpritePlaceholder, at)) != std::string::npos;)
        readable.erase(at, SpritePlaceholder.size());
    return readable;
}

} // namespace pelmora
