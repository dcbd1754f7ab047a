#pragma once

#include <iosfwd>

namespace pelmora::drive
{

class Driver;

/// Reads one command a line and answers each with one line of JSON, until `quit` or the end of the input.
/// A command that fails is answered with the reason, and the game goes on.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

/// The commands and their arguments, for --help.
extern const char* const CommandSummary;

} // namespace pelmora::drive
