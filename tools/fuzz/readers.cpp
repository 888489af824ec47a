/*
 * Feeds inputs to the game's binary readers, on a windowless console whose disc is a temporary
 * folder. startReaders() must run once before any target, since it makes that folder and starts
 * the systems they share. Some targets hand the bytes straight to a reader; others write them to
 * the disc and have the game open them by name. Sounds, music and movies then get a few frames to
 * play. The process goes on to the next input, so these targets also shut down what they started.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/archive.h"
#include "frame/archive/directory.h"
#include "frame/demo.h"
#include "frame/main/events.h"
#include "frame/movies/player.h"
#include "frame/music.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "frontend/save/save_format.h"
#include "fuzz/targets.h"
#include "platform/console/video.h"
#include "platform/console/windowless.h"
#include "platform/engine/image.h"
#include "platform/engine/loading.h"
#include "platform/engine/memory.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/texture.h"
#include "platform/engine/world.h"

namespace {

constexpr int kPlayFrames = 12;

// mkdtemp() replaces the X's in place, so the folder exists under this name only after
// startReaders() has begun.
std::string discFolder = std::filesystem::temp_directory_path() / "dorrel-fuzz-XXXXXX";

void putOnDisc(const std::string& name, ByteView contents) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anything opens it.
    std::ofstream(discFolder + "/" + name, std::ios::binary) << std::string(contents.begin(), contents.end());
}

// An archive of one file.
void putInArchive(const std::string& name, ByteView contents) {
    // Five bytes as "input.adc" give the lines "1" and "INPUT.ADC||5|0".
    const std::string directory = formatText("1\n%s||%zu|0\n", upperCase(name).c_str(), contents.size());
    _rwDolphinFSClose();
    putOnDisc("data.toc", Bytes(directory.begin(), directory.end()));
    putOnDisc("data.hff", contents);
    // This directory is well formed whatever the contents are, so a failure to open it is no
    // result of the input and ends the run.
    if (!_rwDolphinFSOpen()) std::abort();
}

void letTimePass() {
    for (int frame = 0; frame < kPlayFrames; ++frame) VIWaitForRetrace();
}

template <class T>
void readAndDestroy(ByteView input, T* (*read)(const RwStream&), void (*destroy)(T*)) {
    destroy(read({"input", Bytes(input.begin(), input.end())}));
    // Keeps the current texture dictionary from being carried over to the next input.
    RwTexDictionaryDestroy(RwTexDictionaryGetCurrent());
}

}  // namespace

void startReaders() {
    // The order matters: the console needs the folder that mkdtemp() has just named, and the
    // engine starts after the console.
    if (!mkdtemp(discFolder.data()) || !consoleStartWindowless({.discFolder = discFolder}) || !RsInitialize()) {
        std::abort();
    }
    // Runs at a normal exit, before discFolder is destroyed, since the string was constructed
    // before this was registered. abort() skips it and leaves the folder behind.
    std::atexit([] { std::filesystem::remove_all(discFolder); });
    RwResourcesSetArenaSize(kResourceArenaSize);
    putInArchive("nothing", {});
    randInit(kRandTableSize);
    InitSound();
    ezBgmInit();
    demoInit(1);
}

void fuzzDirectory(ByteView input) {
    putOnDisc("data.toc", input);
    putOnDisc("data.hff", Bytes(2 * kDiscSectorSize));
    _rwDolphinFSClose();
    // Here the directory itself is the input, so a refusal to open it is an ordinary outcome,
    // unlike in putInArchive().
    if (_rwDolphinFSOpen()) readArchiveFile("models/sounds/1up.adc");
}

void fuzzWorld(ByteView input) { readAndDestroy(input, RpWorldStreamRead, RpWorldDestroy); }
void fuzzModel(ByteView input) { readAndDestroy(input, RpClumpStreamRead, RpClumpDestroy); }
void fuzzClip(ByteView input) { readAndDestroy(input, RpHAnimAnimationStreamRead, RpHAnimAnimationDestroy); }
void fuzzDictionary(ByteView input) { readAndDestroy(input, RwTexDictionaryStreamRead, RwTexDictionaryDestroy); }

void fuzzPicture(ByteView input) {
    // Reads the last pixel, (3, 2) in a picture of 4 by 3, to touch the far end of the storage
    // that the stated size promises.
    if (const auto image = RtPNGImageRead(input)) image->pixel(image->width - 1, image->height - 1);
}

void fuzzSample(ByteView input) {
    putInArchive("input.adc", input);
    EELoadVAG2("input.adc", sounds[0]);
    updateSound(create3dSound(sounds[0], 1.0f, 1.0f));
    letTimePass();
    // Ends the sound before the next input is loaded into the same sounds[0].
    destroyAllSounds();
}

void fuzzMusic(ByteView input) {
    putOnDisc("input.adp", input);
    openBGM("input.adp");
    letTimePass();
    closeBGM();
}

void fuzzMovie(ByteView input) {
    constexpr std::size_t kMostMemory = 24 << 20;
    putOnDisc("input.thp", input);
    THPSimpleInit(0);
    // The memory needed depends on the movie, so one that asks for more than 24 MiB is not played.
    if (THPSimpleOpen("input.thp") && THPSimpleCalcNeedMemory() <= kMostMemory) {
        void* block = operator new (THPSimpleCalcNeedMemory(), std::align_val_t{32});
        if (THPSimpleSetBuffer(block) && THPSimplePreLoad(false)) {
            for (int frame = 0; frame < kPlayFrames && THPSimpleDecode() == THPDecodeResult::Done; ++frame) {
                // The sound starts only once a first frame has been decoded.
                if (frame == 0) THPSimpleAudioStart();
                VIWaitForRetrace();
            }
            // Sound and loading stop before the block they work with is freed. The delete must
            // name the same alignment as the new.
            THPSimpleAudioStop();
            THPSimpleLoadStop();
        }
        operator delete (block, std::align_val_t{32});
    }
    THPSimpleClose();
    THPSimpleQuit();
}

// Calls the pad hook directly, with no frames passing, until playback has cleared it.
void fuzzDemo(ByteView input) {
    putInArchive("demo_lv01_000.dat", input);
    padDataStruct record;
    PADStatus status;
    demoSetPlay();
    demoStart(1, &record);
    while (demo.padHook) demo.padHook(status);
    demoQuit();
}

// The input is the record. It is given a good checksum, or nothing would get past that.
void fuzzSave(ByteView input) {
    Bytes file(kSaveFileSize);
    const auto record = std::span(file).subspan(kSaveHeaderSize, kSaveRecordSize);
    // A long input is cut to the record's size, and a short one leaves zeros behind it. The
    // checksum covers the whole record, so it must be taken after this copy.
    std::ranges::copy(input.first(std::min(input.size(), record.size())), record.begin());
    const std::uint32_t checksum = saveChecksum(record);
    // Highest byte first: 0x12345678 is stored as 12 34 56 78.
    for (int i = 0; i < 4; ++i) file[kSaveChecksumOffset + i] = checksum >> (24 - 8 * i);
    if (const auto loaded = decodeSaveFile(file)) {
        dorrelSaveData = *loaded;
        setDorrelStatFromSaveData();
    }
}
