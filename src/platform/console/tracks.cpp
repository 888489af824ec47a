/*
 * Plays the queue's front track. For every output pair mixTrack() asks haveBlock() for data, which
 * starts an asynchronous read once the chunk is used up; onChunkRead() then makes the new chunk
 * current. When the file runs out, endTrack() moves the queue on as the repeat mode says. The
 * queue, the state and the playhead are shared by all of these.
 */
#include "platform/console/tracks.h"

#include <algorithm>
#include <deque>

#include "platform/console/host/machine.h"
#include "platform/console/sound/adpcm.h"
#include "platform/console/sound/mixer.h"
#include "platform/report.h"

namespace {

constexpr int kFullVolume = 255;
constexpr int kStreamPriority = 1;
constexpr std::uint32_t kChunkBytes = 16 * kDiscSectorSize;

// How far the current track has been read and played.
struct Playhead {
    std::uint32_t fileOffset = 0;  // of the next chunk
    std::uint32_t chunkBytes = 0;
    std::uint32_t block = 0;  // its offset in the chunk
    int pair = 0;             // within the block
    bool reading = false;
    StreamDecoder left;
    StreamDecoder right;
};

std::deque<DTKTrack*> queue;  // the current track first
DTKState state = DTKState::Stop;
DTKRepeat repeat = DTKRepeat::Off;
DTKVolume volume{kFullVolume, kFullVolume};
Playhead playhead;
std::uint8_t chunk[kChunkBytes];

void notify(const DTKTrack& track, DTKEvent event) {
    if (track.callback && (track.eventMask & event)) track.callback(event);
}

void rewind() {
    // Cancelled before the reset, since a read that landed later would move the fresh playhead on.
    if (!queue.empty()) DVDCancel(queue.front()->file);
    // This clears the decoders' histories too, which must not carry over into another track.
    playhead = {};
}

void endTrack() {
    DTKTrack* track = queue.front();
    // Must come before the pop, as it cancels the read of the front track.
    rewind();
    if (repeat != DTKRepeat::Current) queue.pop_front();
    // With A and B queued, the order becomes B, A. A lone track returns to the front and plays
    // again.
    if (repeat == DTKRepeat::All) queue.push_back(track);
    if (repeat == DTKRepeat::Off) DVDClose(track->file);
    if (queue.empty()) state = DTKState::Stop;
    // Comes last, so the callback finds the queue and state already settled and may change them.
    notify(*track, kDTKTrackEnded);
}

void onChunkRead(std::int32_t result, DVDFileInfo& /*file*/) {
    // `reading` stays set after a failure, so no further read starts until rewind() clears it.
    if (result < 0) return;
    playhead.reading = false;
    playhead.block = 0;
    playhead.chunkBytes = result;
    playhead.fileOffset += result;
}

// False when there is nothing to play: the queue has run out, or the drive is keeping the track waiting.
bool haveBlock() {
    // A fresh playhead has an empty chunk, so the first call starts a read. Only whole blocks
    // count: 70 bytes hold two, and the last 6 are not played.
    while (playhead.block + kStreamBlockBytes > playhead.chunkBytes) {
        if (queue.empty() || playhead.reading) return false;
        DVDFileInfo& file = queue.front()->file;
        const std::uint32_t length = std::min(file.length - playhead.fileOffset, kChunkBytes);
        if (length < kStreamBlockBytes) {
            endTrack();
        } else {
            // Set before the call, so that it cannot undo what onChunkRead() does if the read
            // finishes at once.
            playhead.reading = true;
            DVDReadAsyncPrio(file, chunk, length, playhead.fileOffset, onChunkRead, kStreamPriority);
        }
    }
    return true;
}

Stereo nextPair() {
    const std::uint8_t* block = chunk + playhead.block;
    // Samples start at byte 4, after the doubled headers: pair 0 is byte 4 and pair 27 is byte 31.
    const int nibbles = block[kStreamBlockBytes - kStreamBlockPairs + playhead.pair];
    if (++playhead.pair == kStreamBlockPairs) {
        playhead.pair = 0;
        playhead.block += kStreamBlockBytes;
    }
    // decode() looks at the low four bits only, so the left nibble needs no mask.
    return {static_cast<float>(playhead.left.decode(block[0], nibbles)),
            static_cast<float>(playhead.right.decode(block[1], nibbles >> 4))};
}

}  // namespace

void mixTrack(SoundBus& bus) {
    // The drive plays the track, so it falls silent with the cover open or the disc out.
    if (state != DTKState::Run || isDriveError(currentDriveState())) return;
    const float left = static_cast<float>(volume.left) / kFullVolume;
    const float right = static_cast<float>(volume.right) / kFullVolume;
    for (Stereo& out : bus) {
        // The rest of the frame stays without the track, and the next frame tries again.
        if (!haveBlock()) return;
        const Stereo pair = nextPair();
        out.left += pair.left * left;
        out.right += pair.right * right;
    }
}

void DTKInit() {
    DTKFlushTracks(nullptr);
    repeat = DTKRepeat::Off;
    volume = {kFullVolume, kFullVolume};
}

bool DTKQueueTrack(std::string_view path, DTKTrack& track, std::uint32_t eventMask, DTKCallback callback) {
    DVDFileInfo file;
    if (!DVDOpen(path, file)) {
        reportBadFile(path, "the disc has no such track");
        return false;
    }
    // Under DTKRepeat::Current, haveBlock() would end such a track again and again without leaving
    // its loop.
    if (file.length < kStreamBlockBytes) {
        reportBadFile(path, "too short to be a track");
        return false;
    }
    track = {std::string(path), file, eventMask, callback};
    // Only the pointer is queued, and the state is left alone: a stopped player needs
    // DTKSetState() to start.
    queue.push_back(&track);
    notify(track, kDTKTrackQueued);
    return true;
}

DTKTrack* DTKGetCurrentTrack() { return queue.empty() ? nullptr : queue.front(); }

void DTKFlushTracks(DTKFlushCallback callback) {
    // Stopping first cancels the pending read while its track is still queued and its file open.
    DTKSetState(DTKState::Stop);
    for (DTKTrack* track : queue) DVDClose(track->file);
    queue.clear();
    if (callback) callback();
}

void DTKSetState(DTKState wanted) {
    // Pause leaves the playhead where it is, so a later Run goes on from there.
    if (wanted == DTKState::Stop) rewind();
    // With nothing queued any request but Busy ends as Stop, so a track must be queued before Run
    // can take hold.
    if (wanted != DTKState::Busy) state = queue.empty() ? DTKState::Stop : wanted;
}

DTKState DTKGetState() { return state; }

void DTKSetRepeatMode(DTKRepeat mode) { repeat = mode; }

void DTKSetVolume(int left, int right) {
    volume = {std::clamp(left, 0, kFullVolume), std::clamp(right, 0, kFullVolume)};
}

DTKVolume DTKGetVolume() { return volume; }
