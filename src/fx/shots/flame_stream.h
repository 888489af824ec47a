// A stream of flame.
#pragma once

struct Instance;

void flamerCode(Instance* stream);
