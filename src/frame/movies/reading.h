// The movie player's use of the disc: the file's descriptions, and the ring of frames that is read ahead.
#pragma once

#include <string_view>

// Fills in SimpleControl's header and descriptions from the open file. False for a file that cannot be played.
bool readMovieDescriptions();

// The next read is of the first frame.
void rewindMovie();

// Reads the next frame into the ring and waits for it.
bool preloadMovieFrame();

// Starts a read if the ring has room. Each read starts the next, until it has none.
void readMovieAhead();

// Names the movie and what is wrong with it on standard error, and returns false.
bool refuseMovie(std::string_view why);
