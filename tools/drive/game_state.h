// What the driver can tell about the game as it stands.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct Instance;

// The catalogue name of its type; "(pool)" or "(code)" for the pools and controllers that have none.
std::string_view typeName(const Instance* object);

// The quest record's words in their order.
std::array<int*, 28> questWords();

// One line of JSON.
std::string gameStateJson();
