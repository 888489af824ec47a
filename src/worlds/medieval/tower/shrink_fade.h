// Codes that others install to make an object dwindle away.
#pragma once

struct Instance;

// Until it is deleted.
void shrinkFade(Instance* self);

// For a wizard, who waits unseen while his hit points count down, and then grows back.
void shrinkFadeRespawn(Instance* self);
