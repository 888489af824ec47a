/*
 * Walks a speaker through the gesture clips that go with a line of dialogue. playFirstLineClip
 * resets the step, fits the speed to the voice and blends into the first clip; playNextLineClip
 * then moves on until clipAt reports the end. The step is kept in the speaker's record, but the
 * line is looked up afresh from g_charDialogs.currentLine, so the two must belong to the same
 * line.
 */
#include "hero/companions/speaker.h"

#include "frontend/dialogue.h"
#include "hero/clips.h"
#include "hero/companions/character_clips.h"
#include "hero/hero.h"
#include "platform/engine/skeleton.h"
#include "script/object_catalogue.h"
#include "world/animation.h"

namespace {

constexpr int kNoClip = -1;
constexpr int kGestureOverrun = 30;  // frames by which the gestures outlast the voice

// A number that is no clip slot ends the list, as a negative one does.
int clipAt(const charDialogLine& line, int step) {
    if (step < 0 || step >= charDialogLine::kAnimScriptLength) return kNoClip;
    const std::int8_t clip = line.animScript[step];
    return clip >= 0 && clip < kMaxClips ? clip : kNoClip;
}

bool playsOnce(const Instance* speaker, int clip) {
    return speaker->animInfo && (speaker->animInfo->clipFlags[clip] & kClipPlaysOnce);
}

// Sums the one-shot clips in seconds and sets them against the voice in frames, 60 to the second.
// Three seconds of clips and 60 frames of voice give 60 * 3 / (60 + 30) = 2, so the clips fill 90
// frames. Without one-shots or a voice length the speed stays 1.
float fittedSpeed(const Instance* speaker, const charDialogLine& line) {
    float seconds = 0.0f;
    for (int step = 0; clipAt(line, step) != kNoClip; ++step) {
        const int clip = clipAt(line, step);
        if (playsOnce(speaker, clip) && speaker->animInfo->clips[clip]) {
            seconds += speaker->animInfo->clips[clip]->duration;
        }
    }
    if (seconds <= 0.0f || line.speechLength <= 0) return 1.0f;
    return 60.0f * seconds / (static_cast<float>(line.speechLength) + kGestureOverrun);
}

}  // namespace

void playFirstLineClip(Instance* speaker, const charDialogLine& line) {
    const int clip = clipAt(line, 0);
    const int idle = speaker == dorrelInst ? kHeroClipIdle3 : kTalkerClipIdle;
    record<Speaker>(speaker).animStep = 0;
    speaker->animSpeed = fittedSpeed(speaker, line);
    playAnimBlend(speaker, clip != kNoClip ? clip : idle);
}

int nextLineClip(Instance* speaker) {
    // Steps before reading, because playFirstLineClip has already used step 0.
    const int step = ++record<Speaker>(speaker).animStep;
    const charDialogLine* line = findDialogLine(speaker->dialogueEntry, g_charDialogs.currentLine);
    return line ? clipAt(*line, step) : kNoClip;
}

bool playNextLineClip(Instance* speaker) {
    const int clip = nextLineClip(speaker);
    if (clip == kNoClip) return false;
    if (!playsOnce(speaker, clip)) speaker->animSpeed = 1.0f;
    playAnim(speaker, clip);
    return true;
}
