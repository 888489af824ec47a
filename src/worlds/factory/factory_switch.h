// Machine parts that are switches for the hero to shoot, and those that follow a switch.
#pragma once

#include <string_view>

struct Instance;

// Each says whether it happened in this frame.
bool factoryObj_wasThisSwitchToggled(Instance* self);
bool factoryObj_wasParentSwitchToggled(Instance* self);

// The first free spirit blast within the radius, if it is higher than the part's base. It is left free.
Instance* findBlastAboveBase(Instance* self, float radius);

// Spends the blast on the part, if it touches its geometry.
bool takeBlastOnContact(Instance* self, Instance* blast);

// A scene that shows what a machine does. The hero stays parked until the machine ends it.
void playMachineScene(std::string_view label);
void endMachineScene();
