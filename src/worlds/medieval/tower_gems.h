// The wizard tower's gems and their shields.
#pragma once

inline bool shieldGone = false;  // the main gem's shield has fallen
