// The armour pieces, gold coins and king's keys.
#pragma once

struct Instance;

// The codes of their icons in the objectives HUD, which spin and twinkle.
void armorCounter_code(Instance* icon);
void coinsCounter_code(Instance* icon);
void king_keyCounter_code(Instance* icon);
