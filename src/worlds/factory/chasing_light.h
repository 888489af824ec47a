// Five lamps that light one after another, for a second each.
#pragma once

struct Instance;

void instSetup_light01(int slot);
void instSetup_light02(int slot);
void instSetup_light03(int slot);
void instSetup_light04(int slot);
void instSetup_light05(int slot);

void processLight(Instance* self);
