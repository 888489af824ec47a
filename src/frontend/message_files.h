// The two files of numbered messages on the disc. Message n is the first token of line n.
#pragma once

#include <string>

#include "script/reader.h"

inline CParsedScript g_info;        // what the info spheres say
inline CParsedScript g_memCardMsg;  // what the card screens say

// A message that its file lacks is reported, and reads as a placeholder.
std::string infoText(int message);
std::string cardMessageText(int message);

// Reads g_memCardMsg again, in the language of `languageIndex`.
void reloadCardMessages();
