// The ring master's three races.
#pragma once

void createRings(int ringMaster);
