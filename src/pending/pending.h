// Marks a least body for something whose owner is not written yet. The real definition overrides it.
#pragma once

#define PENDING [[gnu::weak]]
