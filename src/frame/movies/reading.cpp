/*
 * Checks a movie file's header and component descriptions, then keeps the ring of read slots
 * filled. Descriptions and preloaded frames are read by waiting; later frames are read in the
 * background, where each completed read is accepted in the disc callback and starts the next. The
 * chain stops when the ring is full, the movie ends or a read fails, and a full ring gets going
 * again when the decoder frees a slot. Since each frame carries the size of the one after it,
 * frames can only be read in order.
 */
#include "frame/movies/reading.h"

#include "frame/movies/disc_watch.h"
#include "frame/movies/simple_control.h"
#include "platform/bytes.h"
#include "platform/console/video.h"
#include "platform/report.h"

namespace {

constexpr int kReadPriority = 2;
constexpr std::uint32_t kMagic = 0x54485000;  // "THP" and a zero
constexpr std::uint32_t kVersion = 0x00010000;
// Disc reads come in multiples of 32 bytes, so the 48-byte header takes a read of 64.
constexpr std::uint32_t kHeaderRead = 64;
constexpr std::uint32_t kHeaderSize = 48;
constexpr std::uint32_t kDescriptionRead = 32;
// Four bytes of count and sixteen type bytes, which are there however many components are used.
constexpr std::uint32_t kComponentBlockSize = 20;
constexpr std::uint32_t kVideoDescriptionSize = 8;
constexpr std::uint32_t kSoundDescriptionSize = 12;
constexpr std::string_view kCutShort = "the movie is cut short";

MovieControl& movie = SimpleControl;
std::uint8_t WorkBuffer[kHeaderRead];
bool DVDReadAsyncDone = false;
std::int32_t DVDReadAsyncResult = 0;

void DVDReadAsyncCB(std::int32_t result, DVDFileInfo& /*file*/) {
    // The result is stored before the flag, since the waiting loop takes the flag as word that the
    // result is valid.
    DVDReadAsyncResult = result;
    DVDReadAsyncDone = true;
}

// The bytes read, or a negative result.
std::int32_t readAndWait(std::uint8_t* buffer, std::uint32_t length, std::uint32_t offset) {
    // Cleared before the read is started, because the callback may come before the call returns.
    DVDReadAsyncDone = false;
    if (!DVDReadAsyncPrio(movie.dvdFile, buffer, length, offset, DVDReadAsyncCB, kReadPriority)) return kDVDResultFatal;
    while (!DVDReadAsyncDone) THPcheckDiscError();
    return DVDReadAsyncResult;
}

// A reader over as much as the file holds there.
ByteReader readBlock(std::uint32_t length, std::uint32_t offset) {
    const std::int32_t result = readAndWait(WorkBuffer, length, offset);
    // A failed read gives an empty reader, so the caller's checks refuse the file. All readers
    // share WorkBuffer, so one is valid only until the next readBlock.
    return ByteReader(ByteView(WorkBuffer, result > 0 ? result : 0));
}

bool readHeader() {
    ByteReader in = readBlock(kHeaderRead, 0);
    if (in.u32() != kMagic || in.u32() != kVersion) return refuseMovie("not a THP movie of version 1.0");
    MovieHeader& header = movie.header;
    header.largestFrame = in.u32();
    header.largestSound = in.u32();
    in.skip(4);  // the frame rate: pictures go out one to a retrace
    header.frames = in.u32();
    header.firstFrameSize = in.u32();
    in.skip(4);
    header.componentsOffset = in.u32();
    in.skip(4);
    header.firstFrameOffset = in.u32();
    // The last field taken ends at byte 44; going on to 48 makes sure that the file holds the
    // whole header.
    in.seek(kHeaderSize);
    if (!in.ok()) return refuseMovie(kCutShort);
    return header.frames > 0 || refuseMovie("the movie has no frames");
}

bool readComponentTypes() {
    ByteReader in = readBlock(kDescriptionRead, movie.header.componentsOffset);
    movie.componentCount = in.u32();
    for (MovieComponent& type : movie.componentTypes) type = static_cast<MovieComponent>(in.u8());
    if (!in.ok()) return refuseMovie(kCutShort);
    // Later code takes the first componentCount entries of a 16-entry array, so a larger count
    // must stop here.
    return movie.componentCount <= kMovieMaxComponents || refuseMovie("more than 16 components");
}

bool readComponentDescriptions() {
    movie.hasAudio = false;
    // The descriptions lie packed behind the type block: with componentsOffset 48, a video
    // description starts at 68 and a sound description after it at 76.
    std::uint32_t offset = movie.header.componentsOffset + kComponentBlockSize;
    for (const MovieComponent type : std::span(movie.componentTypes).first(movie.componentCount)) {
        if (type != MovieComponent::Video && type != MovieComponent::Sound) {
            return refuseMovie("a component is neither pictures nor sound");
        }
        ByteReader in = readBlock(kDescriptionRead, offset);
        if (type == MovieComponent::Video) {
            movie.videoWidth = in.u32();
            movie.videoHeight = in.u32();
            offset += kVideoDescriptionSize;
        } else {
            for (std::uint32_t& word : movie.audioDesc) word = in.u32();
            movie.hasAudio = true;
            offset += kSoundDescriptionSize;
        }
        if (!in.ok()) return refuseMovie(kCutShort);
    }
    return true;
}

bool checkPictureSize() {
    const auto fits = [](std::uint32_t size, std::uint32_t screen) {
        return size > 0 && size <= screen && size % 2 == 0;
    };
    // The size is still 0 x 0 if no video component was found, so such a file is refused here as
    // well.
    return (fits(movie.videoWidth, GXNtsc480Int.fbWidth) && fits(movie.videoHeight, GXNtsc480Int.efbHeight)) ||
           refuseMovie("the picture needs an even width and height within 640 x 480");
}

bool checkNextFrame() {
    // The size comes from the file, and a larger one would make the read run past the end of the
    // slot.
    if (movie.nextSize > movie.slots[movie.readSlot].data.size()) {
        return refuseMovie("a frame is larger than the header allows");
    }
    // Added in 64 bits: in 32 bits, offset 0xFFFFFF00 plus 0x200 would wrap to 0x100 and pass.
    return std::uint64_t{movie.nextOffset} + movie.nextSize <= movie.dvdFile.length || refuseMovie(kCutShort);
}

// Each frame begins with the size of the next.
void acceptFrame() {
    MovieReadSlot& slot = movie.slots[movie.readSlot];
    slot.size = movie.nextSize;
    slot.frame = movie.nextFrame++;
    slot.ready = true;
    // The offset must move by this frame's size before nextSize is replaced. A frame of 600 bytes
    // at 1000 puts the next one at 1600.
    movie.nextOffset += movie.nextSize;
    movie.nextSize = ByteReader(slot.data.first(slot.size)).u32();
    movie.readSlot = (movie.readSlot + 1) % kMovieReadSlots;
}

void __THPSimpleDVDCallback(std::int32_t result, DVDFileInfo& /*file*/) {
    if (result == kDVDResultFatal) movie.readFailed = true;
    // The slot is not accepted and readPending stays set, so no further read starts until
    // THPSimpleLoadStop clears it.
    if (result < 0) return;
    // Must be cleared before readMovieAhead, which does nothing while a read is pending.
    movie.readPending = false;
    acceptFrame();
    readMovieAhead();
}

}  // namespace

bool refuseMovie(std::string_view why) {
    reportBadFile(movie.path, why);
    // Always false, so that a check can end in "|| refuseMovie(...)".
    return false;
}

bool readMovieDescriptions() {
    // Each step needs the one before: the header gives the place of the types, the types say how
    // to read the descriptions, and those give the picture size.
    return readHeader() && readComponentTypes() && readComponentDescriptions() && checkPictureSize();
}

void rewindMovie() {
    // The ring position is left alone, so a looping movie carries on in the next slot.
    movie.nextFrame = 0;
    movie.nextOffset = movie.header.firstFrameOffset;
    movie.nextSize = movie.header.firstFrameSize;
}

bool preloadMovieFrame() {
    if (!checkNextFrame() ||
        readAndWait(movie.slots[movie.readSlot].data.data(), movie.nextSize, movie.nextOffset) < 0) {
        movie.readFailed = true;
        return false;
    }
    acceptFrame();
    return true;
}

void readMovieAhead() {
    const MovieReadSlot& slot = movie.slots[movie.readSlot];
    // A slot that is still ready has not been decoded, which means that the ring is full.
    if (slot.ready || movie.readPending || movie.readFailed || !movie.isPreloaded) return;
    if (movie.nextFrame >= movie.header.frames) {
        if (!movie.looping) return;
        rewindMovie();
    }
    // Set before the read is started, because the callback clears it and could run before
    // DVDReadAsyncPrio returns.
    movie.readPending = true;
    if (!checkNextFrame() || !DVDReadAsyncPrio(movie.dvdFile, slot.data.data(), movie.nextSize, movie.nextOffset,
                                               __THPSimpleDVDCallback, kReadPriority)) {
        movie.readPending = false;
        movie.readFailed = true;
    }
}
