// How a layer tells whoever made the disc that it has refused something. A sound disc prints nothing.
#pragma once

#include <string_view>

// Writes one line to standard error: "dorrel: NAME: WHY".
void reportBadFile(std::string_view name, std::string_view why);

// How many such lines there have been.
int badFileReports();
