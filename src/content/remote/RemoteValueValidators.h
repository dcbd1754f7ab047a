#pragma once

#include "platform/services/RemoteConfig.h"

/// Checks that a remote value can be made to pass. A text that is no number fails those that compare numbers.
namespace pelmora::RemoteValueValidators
{

using Raw = platform::RemoteConfig::Value;

bool IsGreaterOrEqualThen(const Raw& value, int checkValue);
bool IsGreaterOrEqualThen(const Raw& value, float checkValue);
bool IsGreaterThen(const Raw& value, int checkValue);
bool IsGreaterThen(const Raw& value, float checkValue);
// From `from` up to, but without, `to`.
bool IsRange(const Raw& value, int from, int to);
bool IsRange(const Raw& value, float from, float to);

/// Whether cutting the text at any of the separators gives that many pieces, empty ones included.
bool IsSplitedByWithMinCount(const Raw& value, int minCount, std::string_view separators);
bool IsSplitedByWithMinCount(const Raw& value, int minCount, char separator);
// At least two pieces.
bool IsSplitedBy(const Raw& value, std::string_view separators);
bool IsSplitedBy(const Raw& value, char separator);

/// Defined in RemoteJson.h.
template <class T>
bool IsValidJson(const Raw& value);

} // namespace pelmora::RemoteValueValidators
