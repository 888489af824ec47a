// What the mascot's quest has the hero gather: six activity blocks, which then ring the circus cannon, and loose
// pieces. All of them show, and can be taken, only while that quest runs.
#pragma once

struct Instance;

void lvl06_actBlock_instSetup(int slot);

// Galleries and tents know an untaken block by the first of these.
void lvl06_actBlock_code_pickMeUp(Instance* self);
void lvl06_actBlock_codePlaceOnCannon(Instance* self);

void instSetup_cannonPiece(Instance* self);
void cannonPieceCode(Instance* self);

// The sparkle of a block that appears or is taken.
void sparkleAt(const Instance* item);
