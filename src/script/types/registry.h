// Scripts never name code: a "setupAs:" line gives a keyword, and the registry knows what that type does when its
// model is loaded, when an instance is placed and when the placement block ends.
#pragma once

#include <string_view>

#include "script/types/setup_phase.h"

void g_objCBArray_init();
void g_objCBArray_release();

// Runs one phase of the type with that keyword (in any case). False when the setup has ended the instance; a keyword
// that nobody registered does nothing.
bool inst_setCallBackWithKeyword(SetupPhase phase, int index, std::string_view keyword);
