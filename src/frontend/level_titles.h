// What the journal and the save-file summaries call each level, and the progress line that they share.
#pragma once

#include <string>

#include "frontend/language.h"

// In the current language. Empty outside levels 1 to 16.
std::string levelTitle(int levelNumber);

inline constexpr Localized kOverallProgress{"OVERALL PROGRESS: %i%%", "PROGRESSION GLOBALE : %i%%",
                                            "GESAMTFORTSCHRITT: %i%%", "PROGRESO GENERAL: %i%%",
                                            "STATISTICA TOTALE: %i%%"};
