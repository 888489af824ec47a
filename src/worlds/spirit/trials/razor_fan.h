// A spinning blade in the spirit tests.
#pragma once

struct Instance;

void razorFanCode(Instance* fan);
