/*
 * Small tests on the raw text of a remote value, with no state and no reports; the table of keys
 * wraps some of them in its validators, and a false answer makes the key read as its default.
 */
#include "content/remote/RemoteValueValidators.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace pelmora::RemoteValueValidators
{

// An empty optional compares below every number, which is what fails a text that is none.

bool IsGreaterOrEqualThen(const Raw& value, int checkValue)
{
    return Text::ParseInt64(value.text) >= checkValue;
}

bool IsGreaterOrEqualThen(const Raw& value, float checkValue)
{
    return Text::ParseDouble(value.text) >= checkValue;
}

bool IsGreaterThen(const Raw& value, int checkValue)
{
    return Text::ParseInt64(value.text) > checkValue;
}

bool IsGreaterThen(const Raw& value, float checkValue)
{
    return Text::ParseDouble(value.text) > checkValue;
}

bool IsRange(const Raw& value, int from, int to)
{
    // The first test also keeps out text that is no number, which the negated second one alone
    // would let through. For 0 to 10, "0" and "9" pass and "10" does not.
    return IsGreaterOrEqualThen(value, from) && !IsGreaterOrEqualThen(value, to);
}

bool IsRange(const Raw& value, float from, float to)
{
    return IsGreaterOrEqualThen(value, from) && !IsGreaterOrEqualThen(value, to);
}

bool IsSplitedByWithMinCount(const Raw& value, int minCount, std::string_view separators)
{
    const auto cuts = std::ranges::count_if(value.text, [&](char c) { return separators.find(c) != separators.npos; });
    // Pieces are one more than cuts: "80,110;140" cut at ",;" has two cuts and three pieces, and
    // an empty text still counts as one piece.
    return cuts + 1 >= minCount;
}

bool IsSplitedByWithMinCount(const Raw& value, int minCount, char separator)
{
    // The view points at the parameter, which lives until the call returns.
    return IsSplitedByWithMinCount(value, minCount, std::string_view(&separator, 1));
}

bool IsSplitedBy(const Raw& value, std::string_view separators)
{
    return IsSplitedByWithMinCount(value, 2, separators);
}

bool IsSplitedBy(const Raw& value, char separator)
{
    return IsSplitedByWithMinCount(value, 2, separator);
}

} // namespace pelmora::RemoteValueValidators
