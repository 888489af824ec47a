// Stars that circle above a stunned boss's head, until his clip changes.
#pragma once

struct Instance;
struct RwFrame;

void createDizzyStars(Instance* owner, RwFrame* frame, float radius);
void dizzyStarsCode(Instance* self);
