/*
 * Turns HTML into a flat list of text blocks in one forward pass, without building a tree. The
 * parser gathers text up to each "<", and a tag that is not inline ends the block, which is
 * cleaned, cut to length and stored with the link and heading state of that moment. Searches run
 * on a lower-case copy with the same offsets as the page, while the text is taken from the page
 * itself. The page is held as a view, so it has to outlive the parse; the result owns its strings.
 */
#include "platform/web/WebPage.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace pelmora::platform
{

namespace
{

constexpr char Spaces[] = " \t\r\n\f";

/// For what stands between "&" and ";"; empty when it is not known.
std::string EntityText(std::string_view name)
{
    static const std::map<std::string_view, std::string> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"},
                                                               {"copy", "©"},  {"mdash", "—"}};
    if (const auto found = named.find(name); found != named.end())
        return found->second;
    if (!name.starts_with('#'))
        return {};

    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    std::uint32_t code = 0;
    // A number without digits, or one too large, leaves the code at 0, which is then turned down.
    // "#x41" gives 65, the letter A.
    std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
    // Surrogates are not characters on their own and have no valid UTF-8 form.
    const bool isCharacter = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isCharacter ? Text::FromCodePoints(std::u32string(1, code)) : "";
}

std::string Unescape(std::string_view text)
{
    constexpr std::size_t LongestEntity = 10;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The ";" must be among the ten characters after the "&"; otherwise the "&" stays as plain
        // text.
        const std::size_t length = text[i] == '&' ? text.substr(i + 1, LongestEntity).find(';') : text.npos;
        const std::string entity = length == text.npos ? "" : EntityText(text.substr(i + 1, length));
        if (entity.empty())
            plain += text[i];
        else
        {
            plain += entity;
            // For "&amp;" the length is 3, so this adds 4 and the loop's own step makes 5. Decoded
            // text is not looked at again: "&amp;lt;" becomes "&lt;".
            i += length + 1;
        }
    }
    return plain;
}

std::string CollapseSpaces(std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return std::string_view(Spaces).find(c) != std::string::npos; }, ' ');
    return Text::Join(Text::Split(text, ' ', Text::Empties::Drop), " ");
}

// Changes the bytes A to Z and no others, so the length stays the same; the parser relies on that
// to use one offset for both texts.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string HrefOf(std::string_view tag)
{
    // Without "href" the inner search gives npos, and a search from there gives npos again.
    const std::size_t equals = tag.find('=', LowerAscii(tag).find("href"));
    const std::size_t start = equals == tag.npos ? tag.npos : tag.find_first_not_of(Spaces, equals + 1);
    if (start == tag.npos)
        return {};
    const std::string_view value = tag.substr(start);
    // In "a b" with its quotes the closing one is at 4, so 3 characters are taken; if it is
    // missing, the count is huge and substr takes the rest.
    if (value[0] == '"' || value[0] == '\'')
        return Unescape(value.substr(1, value.find(value[0], 1) - 1));
    return Unescape(value.substr(0, value.find_first_of(Spaces)));
}

class Parser
{
public:
    explicit Parser(std::string_view html) : _html(html), _lower(LowerAscii(html)) {}

    WebPage Run()
    {
        while (_at < _html.size() && _page.blocks.size() < WebPage::MaxBlocks)
        {
            _block.text += ReadUpTo("<");
            // A comment does not end the block, so "a<!-- x -->b" reads "ab".
            if (_html.substr(_at).starts_with("!--"))
                ReadUpTo("-->");
            else
                OnTag(ReadUpTo(">"));
        }
        // Needed when the page ends in an inline tag or a comment, as in "<b>end</b>". After a
        // stop at MaxBlocks the text is already empty, so this adds no block beyond the limit.
        EndBlock();
        return std::move(_page);
    }

private:
    /// Moves past `end`, or to the end of the page when there is none.
    std::string_view ReadUpTo(std::string_view end)
    {
        const std::size_t found = std::min(_lower.find(end, _at), _html.size());
        const std::string_view text = _html.substr(_at, found - _at);
        // Capped at the page's size, so that _at stays a valid offset for substr.
        _at = std::min(found + end.size(), _html.size());
        return text;
    }

    void OnTag(std::string_view tag)
    {
        static const std::set<std::string> unseen{"script", "style", "title", "template"};
        static const std::set<std::string> inlined{"b",    "i",     "u",    "em",  "strong",
                                                   "span", "small", "code", "sub", "sup"};

        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        const std::string name = LowerAscii(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        if (inlined.contains(name))
            return;

        // Comes before the link and heading state changes, so the text keeps the state under which
        // it was gathered.
        EndBlock();
        if (unseen.contains(name) && !closes)
        {
            // The content is skipped whole, so a "<" inside a script is not taken for a tag.
            ReadUpTo("</" + name);
            ReadUpTo(">");
        }
        else if (name == "a")
            _block.href = closes ? "" : HrefOf(tag);
        else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6')
            _block.isHeading = !closes;
    }

    // Clears the text but not the link or heading state, so two paragraphs inside one link both
    // carry its address.
    void EndBlock()
    {
        // Spaces are collapsed before unescaping, so those written as entities, such as "&#32;",
        // survive. Working in code points keeps the cut from splitting a UTF-8 sequence.
        const std::u32string text = Text::ToCodePoints(Unescape(CollapseSpaces(std::exchange(_block.text, {}))));
        if (!text.empty())
            _page.blocks.push_back(
                {Text::FromCodePoints(text.substr(0, WebPage::MaxBlockLength)), _block.href, _block.isHeading});
    }

    std::string_view _html;
    /// The same bytes, for finding tags in any case.
    std::string _lower;
    std::size_t _at = 0;
    WebPage::Block _block;
    WebPage _page;
};

} // namespace

WebPage WebPage::Parse(std::string_view html)
{
    return Parser(html).Run();
}

} // namespace pelmora::platform
