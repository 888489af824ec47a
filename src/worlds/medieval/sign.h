// A hanging sign, which swings about its origin and is set going by a gust every twenty seconds.
#pragma once

struct Instance;

void initSign(int slot);
void signCode(Instance* self);
