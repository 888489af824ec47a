// The boss of the ghost ship.
#pragma once

// Turns the talking captain into the fighting one.
void instSetup_pirateCaptain(int slot);
