// The movie player. It reads ten frames ahead, decodes one a call, and feeds their sound to the audio interface.
//
// A movie goes through: Open, SetBuffer, PreLoad, then Decode and DrawCurrentFrame with AudioStart after the first;
// at its end AudioStop, LoadStop and Close, in that order. A damaged file is named on standard error.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/console/video.h"

// `audioSystem` 0: the player drives the audio interface itself.
bool THPSimpleInit(int audioSystem);
void THPSimpleQuit();

bool THPSimpleOpen(std::string_view path);
bool THPSimpleClose();  // refuses while preloaded, sounding or reading

struct THPVideoInfo {
    int width = 0;
    int height = 0;
};

bool THPSimpleGetVideoInfo(THPVideoInfo& info);

// One block, aligned to 32 bytes, holds all the buffers of the open movie.
std::size_t THPSimpleCalcNeedMemory();
bool THPSimpleSetBuffer(void* block);

bool THPSimplePreLoad(bool loop);
bool THPSimpleLoadStop();  // and rewind; refuses while the sound is on

enum class THPDecodeResult {
    Done = 0,
    Failed = 1,
    NotRead = 2,  // also: the movie is over
    SoundQueueFull = 3,
};

THPDecodeResult THPSimpleDecode();

constexpr int kNoMovieFrame = -1;

// Returns the number of the frame drawn, or kNoMovieFrame before the first has been decoded.
int THPSimpleDrawCurrentFrame(const GXRenderMode& mode, int x, int y, int width, int height);

void THPSimpleAudioStart();
void THPSimpleAudioStop();
