// The tower's two shields, which turn shots aside until what holds them up has gone.
#pragma once

struct Instance;

// Round the main gem, for as long as there are orbs. Its fall uncovers the inside of the tower.
void initGemShield(Instance* self);
void gemShieldCode(Instance* self);

// Round the heart. It makes the two nearest wizards its guardians.
void initHeartShield(Instance* self);
void heartShieldCode(Instance* self);

// The code of a guardian, who waits unseen until the glass has been broken.
void wizardSpawn(Instance* wizard);
