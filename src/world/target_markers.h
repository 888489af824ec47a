// The pool in `target_id`: sight markers that last as long as whoever added them asked.
#pragma once

struct Instance;

// A marker's effect work.
struct TargetMarker {
    int framesLeft;
};

void targetCode(Instance* pool);
