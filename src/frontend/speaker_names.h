// What the speech box calls a speaker.
#pragma once

#include <string>
#include <string_view>

// The object's unique name, or its translation where the current language has one.
std::string speakerDisplayName(std::string_view objectName);

// The width of a name's tab in pixels. Digits are not shown, so they take no room.
int speakerNameWidth(std::string_view name);
