// The two panels of the villain's door.
#pragma once

struct Instance;

void vDoorLeft(Instance* panel);
void vDoorRight(Instance* panel);
