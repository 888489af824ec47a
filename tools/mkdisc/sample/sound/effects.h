// What each slot of the sound banks sounds like.
#pragma once

#include <string_view>

#include "mkdisc/kit/synth.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"

kit::Sound effectOf(SoundId id);
kit::Sound cryOf(VoiceId id);  // empty for those that are copies of effects

// Made-up speech with the rhythm of the text, for as long as it lasts or the time allows.
kit::Sound babble(std::string_view text, float pitch, float longest);
