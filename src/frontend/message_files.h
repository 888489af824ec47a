// The two files of numbered messages on the disc. Message n is the first token of line n.
#pragma once

#include <string>

#include "script/reader.h"

inline CParsedScript g_info;        // what the info spheres say
inline CParsedScript g_memCardMsg;  // what the card screens say

// Empty, and reported once, when the file lacks the message.
std::string messageText(CParsedScript& file, int message);
