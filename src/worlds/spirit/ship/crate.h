// Cargo on the ghost ship's deck, there to be shot to pieces.
#pragma once

struct Instance;

void script_setupCrate(Instance* self);
void crateCode(Instance* self);
