/*
 * Runs one movie at a time through the shared SimpleControl record. Frames arrive from the disc in
 * a ring of read slots; THPSimpleDecode takes the oldest, unpacks its picture into the three
 * planes and its sound into a ring of sound blocks, then lets reading go on. The disc callback and
 * the sound callback touch the same record from interrupts, so updates they could catch halfway
 * are made with interrupts off. The calls check the state flags and refuse or do nothing when made
 * out of turn.
 */
#include "frame/movies/player.h"

#include "frame/movies/reading.h"
#include "frame/movies/simple_control.h"
#include "frame/movies/sound_output.h"
#include "platform/console/os.h"
#include "platform/console/thp.h"

namespace {

constexpr std::size_t kDecoderWorkSize = 4096;
constexpr std::size_t kFrameHeaderSize = 8;

MovieControl& movie = SimpleControl;
bool Initialized = false;

// Rounds up to whole 32-byte cache lines: 33 becomes 64, 32 stays 32 and 0 stays 0.
constexpr std::size_t align32(std::size_t size) { return (size + 31) / 32 * 32; }

std::size_t lumaBytes() { return align32(std::size_t{movie.videoWidth} * movie.videoHeight); }
// Each chroma plane has half the width and half the height: 640 x 480 gives 307200 bytes of luma
// and 76800 for each chroma plane. checkPictureSize allows only even sizes, so the division is
// exact.
std::size_t chromaBytes() { return align32(std::size_t{movie.videoWidth} * movie.videoHeight / 4); }
std::size_t slotBytes() { return align32(movie.header.largestFrame); }
// A pair is two 16-bit samples, four bytes: 1070 pairs need 4280 bytes, rounded up to 4288.
std::size_t soundBlockBytes() { return movie.hasAudio ? align32(std::size_t{movie.header.largestSound} * 4) : 0; }

THPPlanes planes() {
    return {static_cast<int>(movie.videoWidth), static_cast<int>(movie.videoHeight), movie.planeY, movie.planeU,
            movie.planeV};
}

// Resets positions only. The ready flags and pairsLeft must already be clear, as they are in a new
// record or after THPSimpleLoadStop.
void goToStart() {
    rewindMovie();
    movie.readSlot = movie.decodeSlot = 0;
    movie.readFailed = false;
    movie.shownFrame = kNoMovieFrame;
    movie.audioFillSlot = movie.audioPlaySlot = 0;
    movie.volume = kMovieFullVolume;
}

bool decodePicture(ByteView data, std::uint32_t frame) {
    if (!THPVideoDecode(data, planes())) return refuseMovie("a picture is damaged");
    movie.shownFrame = static_cast<int>(frame);
    return true;
}

bool decodeSound(ByteView data) {
    MovieSoundBlock& block = movie.audioBlocks[movie.audioFillSlot];
    const auto pairs = THPAudioDecode(block.samples, data);
    if (!pairs) return refuseMovie("a frame's sound is damaged");
    if (*pairs == 0) return true;  // the output would never get past an empty block

    // MixAudio may run from the sound interrupt at any moment. It takes a nonzero pairsLeft as
    // leave to play, so it must not see the new count with the old pointer.
    const bool wereEnabled = OSDisableInterrupts();
    block.pairsLeft = *pairs;
    block.play = block.samples.data();
    OSRestoreInterrupts(wereEnabled);
    movie.audioFillSlot = (movie.audioFillSlot + 1) % kMovieSoundBlocks;
    return true;
}

// Behind its header a frame has each component's size, then each component's data.
bool decodeFrame(const MovieReadSlot& slot) {
    // Two readers walk the frame together, one over the sizes and one over the data. With two
    // components the sizes lie at 8 and 12 and the data starts at 16; if the first size is 100,
    // the second component starts at 116.
    ByteReader sizes(slot.data.first(slot.size));
    sizes.skip(kFrameHeaderSize);
    ByteReader contents = sizes;
    contents.skip(4 * movie.componentCount);
    for (const MovieComponent type : std::span(movie.componentTypes).first(movie.componentCount)) {
        const ByteView data = contents.bytes(sizes.u32());
        if (!contents.ok()) return refuseMovie("a component runs past the end of its frame");
        if (!(type == MovieComponent::Video ? decodePicture(data, slot.frame) : decodeSound(data))) return false;
    }
    return true;
}

}  // namespace

bool THPSimpleInit(int audioSystem) {
    movie = {};
    if (!THPInit()) return false;
    startMovieSoundOutput(audioSystem);
    Initialized = true;
    return true;
}

void THPSimpleQuit() {
    if (Initialized) stopMovieSoundOutput();
    Initialized = false;
}

bool THPSimpleOpen(std::string_view path) {
    if (!Initialized || movie.isOpen) return false;
    // The whole record is replaced, which also clears bufferEnd and every flag of the previous
    // movie. The path goes in first because refuseMovie reports it.
    movie = {.path = std::string(path)};
    if (!DVDOpen(path, movie.dvdFile)) {
        refuseMovie("cannot be opened");
        return false;
    }
    if (!readMovieDescriptions()) {
        DVDClose(movie.dvdFile);
        return false;
    }
    goToStart();
    movie.isOpen = true;
    return true;
}

bool THPSimpleClose() {
    if (!movie.isOpen || movie.isPreloaded) return false;
    // A movie without sound has nothing playing, so its flag must not hold up the close.
    if (!movie.hasAudio) movie.audioOn = false;
    if (movie.audioOn || movie.readPending) return false;
    movie.isOpen = false;
    DVDClose(movie.dvdFile);
    return true;
}

bool THPSimpleGetVideoInfo(THPVideoInfo& info) {
    if (!movie.isOpen) return false;
    info = {static_cast<int>(movie.videoWidth), static_cast<int>(movie.videoHeight)};
    return true;
}

std::size_t THPSimpleCalcNeedMemory() {
    if (!movie.isOpen) return 0;
    // Must match what THPSimpleSetBuffer hands out. Ten slots of 20000 bytes, a 640 x 480 picture
    // and three sound blocks of 4000 bytes come to 676896 with the work area.
    return kMovieReadSlots * slotBytes() + lumaBytes() + 2 * chromaBytes() + kMovieSoundBlocks * soundBlockBytes() +
           kDecoderWorkSize;
}

bool THPSimpleSetBuffer(void* block) {
    // Once preloaded, the buffers hold frames and may be the target of a read, so they stay where
    // they are.
    if (!movie.isOpen || movie.isPreloaded) return true;
    if (movie.audioOn) return false;

    auto* next = static_cast<std::uint8_t*>(block);
    // Moves next past the piece and returns the piece before it. Every size is a multiple of 32,
    // so the pieces keep the alignment of the block.
    const auto take = [&](std::size_t size) { return std::span((next += size) - size, size); };
    movie.planeY = take(lumaBytes());
    movie.planeU = take(chromaBytes());
    movie.planeV = take(chromaBytes());
    for (MovieReadSlot& slot : movie.slots) slot = {take(slotBytes())};
    for (MovieSoundBlock& sound : movie.audioBlocks) {
        auto* samples = reinterpret_cast<std::int16_t*>(take(soundBlockBytes()).data());
        sound = {{samples, soundBlockBytes() / sizeof *samples}, samples};
    }
    movie.bufferEnd = next;
    return true;
}

bool THPSimplePreLoad(bool loop) {
    if (!movie.isOpen || movie.isPreloaded || !movie.bufferEnd) return false;
    // A movie of 6 frames fills 6 slots when played once. When looping it fills all ten, with
    // frames 0 to 5 and then 0 to 3.
    const std::uint32_t count = !loop && movie.header.frames < kMovieReadSlots ? movie.header.frames : kMovieReadSlots;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!preloadMovieFrame()) return false;
        if (loop && movie.nextFrame >= movie.header.frames) rewindMovie();
    }
    movie.looping = loop;
    movie.isPreloaded = true;
    return true;
}

bool THPSimpleLoadStop() {
    if (!movie.isOpen || movie.audioOn) return false;
    // Cleared before the cancel, so that a read completing just now cannot start another through
    // readMovieAhead.
    movie.isPreloaded = false;
    if (movie.readPending) DVDCancel(movie.dvdFile);
    movie.readPending = false;
    for (MovieReadSlot& slot : movie.slots) slot.ready = false;
    for (MovieSoundBlock& block : movie.audioBlocks) block.pairsLeft = 0;
    goToStart();
    return true;
}

THPDecodeResult THPSimpleDecode() {
    MovieReadSlot& slot = movie.slots[movie.decodeSlot];
    if (!movie.isOpen || !slot.ready) return THPDecodeResult::NotRead;
    // Checked before decoding, because decodeSound would overwrite samples still waiting to be
    // played.
    if (movie.hasAudio && movie.audioBlocks[movie.audioFillSlot].pairsLeft > 0) return THPDecodeResult::SoundQueueFull;
    if (!decodeFrame(slot)) return THPDecodeResult::Failed;

    // The slot must be free before readMovieAhead looks at the ring. When the ring was full,
    // reading had stopped, and this call is what starts it again.
    slot.ready = false;
    movie.decodeSlot = (movie.decodeSlot + 1) % kMovieReadSlots;
    // The disc callback calls readMovieAhead too; an interrupt between its test and its setting of
    // readPending could start two reads.
    const bool wereEnabled = OSDisableInterrupts();
    readMovieAhead();
    OSRestoreInterrupts(wereEnabled);
    return THPDecodeResult::Done;
}

int THPSimpleDrawCurrentFrame(const GXRenderMode& mode, int x, int y, int width, int height) {
    if (!movie.isOpen || movie.shownFrame == kNoMovieFrame) return kNoMovieFrame;
    THPGXYuv2RgbSetup(mode);
    THPGXYuv2RgbDraw(planes(), x, y, width, height);
    THPGXRestore();
    return movie.shownFrame;
}

// Only opens the gate that MixAudio tests; the output itself has been running since it was
// started, playing silence.
void THPSimpleAudioStart() { movie.audioOn = true; }
void THPSimpleAudioStop() { movie.audioOn = false; }
