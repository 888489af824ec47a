// The good witch, who carries a glowing wand.
#pragma once

void dffSetup_goodWitch(int catalogueIndex);
void instSetup_goodWitch(int slot);
