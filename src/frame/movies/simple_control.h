// The movie player's one record, shared by its reading, decoding and sound output.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/console/dvd.h"

constexpr int kMovieReadSlots = 10;
constexpr int kMovieSoundBlocks = 3;
constexpr std::uint32_t kMovieMaxComponents = 16;
constexpr float kMovieFullVolume = 127.0f;

enum class MovieComponent : std::uint8_t { Video = 0, Sound = 1 };

struct MovieHeader {
    std::uint32_t largestFrame = 0;  // bytes
    std::uint32_t largestSound = 0;  // pairs in one frame
    std::uint32_t frames = 0;
    std::uint32_t firstFrameSize = 0;
    std::uint32_t componentsOffset = 0;
    std::uint32_t firstFrameOffset = 0;
};

struct MovieReadSlot {
    std::span<std::uint8_t> data;
    std::uint32_t size = 0;  // of the frame in it
    std::uint32_t frame = 0;
    bool ready = false;  // read, and not yet decoded
};

struct MovieSoundBlock {
    std::span<std::int16_t> samples;
    const std::int16_t* play = nullptr;
    std::uint32_t pairsLeft = 0;  // the decoder may fill the block again once this is 0
};

struct MovieControl {
    std::string path;
    DVDFileInfo dvdFile;
    MovieHeader header;
    std::uint32_t componentCount = 0;
    std::array<MovieComponent, kMovieMaxComponents> componentTypes{};
    std::uint32_t videoWidth = 0;
    std::uint32_t videoHeight = 0;
    std::array<std::uint32_t, 3> audioDesc{};  // kept, but not interpreted
    std::uint8_t* bufferEnd = nullptr;         // null until the movie has its buffers

    bool isOpen = false;
    bool isPreloaded = false;
    bool audioOn = false;
    bool looping = false;
    bool hasAudio = false;

    std::uint32_t nextOffset = 0;
    bool readFailed = false;
    bool readPending = false;
    int decodeSlot = 0;
    int readSlot = 0;
    std::uint32_t nextSize = 0;
    std::uint32_t nextFrame = 0;
    float volume = 0;
    std::array<MovieReadSlot, kMovieReadSlots> slots;

    std::span<std::uint8_t> planeY;
    std::span<std::uint8_t> planeU;
    std::span<std::uint8_t> planeV;
    int shownFrame = 0;

    std::array<MovieSoundBlock, kMovieSoundBlocks> audioBlocks;
    int audioFillSlot = 0;
    int audioPlaySlot = 0;
};

inline MovieControl SimpleControl;
