// The armour pieces, gold coins and king's keys. The piece that completes its set closes the quest.
#pragma once

struct Instance;

// Armour and coins stay hidden until their quest has been given. A key can be taken at any time.
void armorPieceCode(Instance* self);
void goldCoinCode(Instance* self);
void keyCode(Instance* self);

// The codes of their icons in the objectives HUD, which spin and twinkle.
void armorCounter_code(Instance* icon);
void coinsCounter_code(Instance* icon);
void king_keyCounter_code(Instance* icon);
