#pragma once

#include "engine/core/Types.h"

#include <fmt/core.h>

namespace pelmora
{

/// How one label gets its text: `Rule{.key = "hint_count", .formats = {"3"}}`.
struct Rule
{
    std::string prefix{};
    std::string key{};
    std::string postfix{};
    /// Values for "{0}", "{1}" and so on.
    std::vector<std::string> formats{};
    bool Upcase = false;
    /// An empty result leaves the label's text as it is.
    bool SkipChangeVisibleIfnNotTranslated = false;
    /// A missing translation gives nothing instead of the key; only without format values.
    bool EmptyIfNotTranslate = false;

    std::string GetText() const;

    static Rule Create(std::string key, const auto&... values) { return CreateP(std::move(key), {}, {}, values...); }

    static Rule CreateP(std::string key, std::string prefix, std::string postfix, const auto&... values)
    {
        return {std::move(prefix), std::move(key), std::move(postfix), {fmt::format("{}", values)...}};
    }
};

} // namespace pelmora
