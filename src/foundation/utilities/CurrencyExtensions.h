#pragma once

#include <string>

namespace pelmora::CurrencyExtensions
{

/// An amount for a counter. From 1000 on it is shortened by the language's format, "currency_format_less" or,
/// from a million on, "currency_format_more".
std::string ToCurrencyString(int count);
/// The same, put in the place of "{0}".
std::string ToCurrencyString(int count, std::string_view format);

/// The numeric format for an amount of 1000 or more.
std::string GetValidFormat(int count);

/// Writes a number by a format of `0` (a digit), `#` (a digit if it matters) and `.`, among literal text.
/// A comma between digits groups thousands, and one right after the whole digits divides by 1000: "0,.#K".
std::string FormatNumber(int number, std::string_view format);

} // namespace pelmora::CurrencyExtensions
