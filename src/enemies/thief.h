// The thieves who have made off with the king's keys.
#pragma once

// Hands each thief a key, on their level only.
void level4GiveKeysToThieves(int slot);
