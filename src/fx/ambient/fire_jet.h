// A placed jet that breathes flame along its at vector in a steady rhythm.
#pragma once

struct Instance;

void dragonfireCode(Instance* self);
