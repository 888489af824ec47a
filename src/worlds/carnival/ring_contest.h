// The ring master's three races.
#pragma once

// A race is being flown.
inline bool DORREL_IN_RING_QUEST = false;

void createRings(int ringMaster);
