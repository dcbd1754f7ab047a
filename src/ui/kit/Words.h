#pragma once

#include "ui/kit/Tokens.h"
#include "ui/localization/Rule.h"

namespace pelmora::kit
{

/// What a label says. A bare string is a translation key; see `Tr` and `Raw` for the other kinds.
struct Words
{
    Words() = default;
    Words(const char* key) : rule{.key = key} {}
    Words(std::string key) : rule{.key = std::move(key)} {}
    Words(Rule translated) : rule(std::move(translated)) {}

    bool IsEmpty() const { return rule.key.empty() && raw.empty(); }

    Rule rule;
    std::string raw;
};

/// A key with values for its placeholders.
Words Tr(std::string key, const auto&... values)
{
    return Rule::Create(std::move(key), values...);
}

/// A text that is shown as it is, never as markup: a number, a title from the server.
Words Raw(std::string text);

/// A themed, translated label that fills `parent` until it is placed or laid out.
Label& Text(Node& parent, std::string name, const Words& words, const Font& font);

void SetWords(Label& label, const Words& words);

} // namespace pelmora::kit
