// The level's gems.
#pragma once

struct Instance;

void gemManagerCode(Instance* pool);
