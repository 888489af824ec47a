// The dynamo hums, sparks and spins with the charge that the boost rings give it. It also ends the level's quest, once
// the power switch has been thrown.
#pragma once

struct Instance;

// The object has to be a machine part already.
void instSetup_level12Dynamo(int slot);

// A step of every machine part. It does nothing for any but the dynamo.
void factoryObj_checkDynamo(Instance* self);

void destroyDynamoLights();
