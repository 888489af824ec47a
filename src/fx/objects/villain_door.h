// The two panels of the villain's door, which slide apart along the world's x axis and then go.
#pragma once

struct Instance;

void vDoorLeft(Instance* panel);
void vDoorRight(Instance* panel);
