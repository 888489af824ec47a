// An exchange of lines. The character who starts it runs it to its end, whoever speaks in between.
#pragma once

struct Instance;

// Starts the character's next line. With none left it becomes exhausted instead, and the result is false.
bool startExchange(Instance* starter);

// One frame while the starter speaks, and while somebody else does.
void updateOwnLine(Instance* starter);
void updateOthersLine(Instance* starter);
