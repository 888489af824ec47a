// Start and end of the script engine.
#pragma once

#include <string_view>

// Builds the command table and the type registry, then runs the master script, which fills both catalogues.
bool ps2ScriptEngine_init(std::string_view masterScript);
void ps2ScriptEngine_release();
