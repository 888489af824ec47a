// What dorrel-fuzz can feed: each takes one input as the contents of a file, and uses it as the game would.
#pragma once

#include <string>

#include "platform/bytes.h"

// The binary readers run on a console with a disc of their own.
void startReaders();
void fuzzDirectory(ByteView input);
void fuzzWorld(ByteView input);
void fuzzModel(ByteView input);
void fuzzClip(ByteView input);
void fuzzDictionary(ByteView input);
void fuzzPicture(ByteView input);
void fuzzSample(ByteView input);
void fuzzMusic(ByteView input);
void fuzzMovie(ByteView input);
void fuzzDemo(ByteView input);
void fuzzSave(ByteView input);

// Scripts run in the real game, on a sound disc.
void startGame(const std::string& discFolder);
void fuzzScript(ByteView input);
