// The driver's command language: one command a line, and "#" starts a comment. See docs/driving.md.
#pragma once

#include <iosfwd>

class Driver;

// Stops at the first command that is wrong or does not arrive, with a message on `errors`, and returns false.
bool runCommands(Driver& driver, std::istream& commands, std::ostream& output, std::ostream& errors);
