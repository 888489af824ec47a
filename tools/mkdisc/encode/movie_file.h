// Writes the ".thp" start-up movies.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/bytes.h"

constexpr int kMovieFramesPerSecond = 60;
constexpr int kMovieSampleRate = 32000;

class MovieEncoder {
public:
    // Width and height are multiples of 16, at most 640 x 480. `quality` is JPEG's, 1..100.
    MovieEncoder(int width, int height, int quality = 85);

    // The next picture: three or four bytes to a pixel (RGB, or RGBA with the alpha ignored), top row first.
    void addFrame(ByteView pixels);

    // Holds the last picture for `count` more frames.
    void repeatFrame(int count = 1);

    // The file. `sound` is pairs (left, right) at kMovieSampleRate, cut or filled up to the pictures' length;
    // without any, the movie has no sound component.
    Bytes finish(std::span<const std::int16_t> sound = {}) const;

private:
    int width_;
    int height_;
    int quality_;
    std::vector<Bytes> pictures_;
};
