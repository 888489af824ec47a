// The sample files of the game's three banks. Speech is babble, in a voice for each speaker of the dialogue scripts.

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "frame/text.h"
#include "mkdisc/encode/sample_file.h"
#include "mkdisc/kit/disc.h"
#include "mkdisc/sample/sound/effects.h"
#include "world/banks/speech_lists.h"

using namespace kit;

namespace {

constexpr float kEffectPeak = 0.6f, kLoopPeak = 0.3f, kSpeechPeak = 0.55f;
constexpr int kSpeechRate = 12000;
constexpr float kLineSeconds = 1.7f;  // a speech box cannot be closed sooner
constexpr float kRemarkSeconds = 1.3f;

// A loop ignores the caller's peak and is brought to kLoopPeak, and it repeats from its first
// sample. The folder must bring its own trailing slash. An empty sound throws before anything is
// written, so a slot that nobody has voiced stops the recipe.
void put(Disc& disc, std::string_view folder, std::string_view name, const Sound& sound, float peak, int rate) {
    const std::string path = std::string(folder).append(name).append(".adc");
    if (sound.samples.empty()) throw std::runtime_error("nothing sounds like " + path);
    const auto loopStart = sound.loops ? std::optional<size_t>(0) : std::nullopt;
    disc.file(path, encodeSampleFile(sound.normalised(sound.loops ? kLoopPeak : peak).pcm(rate), rate, loopStart));
}

// The first match wins, so the order of the table counts: "captain vorlak" would speak at 85, not
// 105. Other names draw their pitch from their first and third letters, with 0 for a letter that
// is not there.
float pitchOfSpeaker(std::string_view name) {
    constexpr std::pair<std::string_view, float> kVoices[] = {
        {"dorrel", 400}, {"nimsy", 290}, {"vorlak", 85},   {"witch", 330},    {"vanessa", 350}, {"princess", 350},
        {"king", 125},   {"sir ", 150},  {"captain", 105}, {"guardian", 260}, {"strong", 100},  {"jester", 270},
    };
    for (const auto& [part, pitch] : kVoices) {
        if (contains(name, part)) return pitch;
    }
    return 140 + 110 * chance(name.empty() ? 0 : name[0], name.size() < 3 ? 0 : name[2]);
}

struct Line {
    std::string speaker;
    std::string text = "well, here is a thing to think about, is it not?";
};

// By speech slot.
std::map<int, Line> spokenLines(const Disc& disc) {
    // A line is stored when next_speaker: is reached, and the first one stored for a slot stays.
    // The slot then goes back to -1, where lines without a speech index end up, while speaker and
    // text carry over until the script replaces them.
    std::map<int, Line> lines;
    for (const std::string& script : disc.scripts(".dat")) {
        Line line;
        int slot = -1;
        std::istringstream in(lowerCase(script));
        for (std::string command, rest; in >> command && std::getline(in, rest);) {
            // If only blanks and quotes follow, the search finds nothing; the minimum then gives
            // an empty name where substr would throw.
            if (command == "begin_dialog:")
                line.speaker = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \"")));
            if (command == "dialog_text:") line.text = rest;
            if (command == "speech_index:") slot = std::atoi(rest.c_str());
            if (command == "next_speaker:") lines.emplace(std::exchange(slot, -1), line);
        }
    }
    return lines;
}

// Text without a vowel yields no babble, and put would throw on that, so "oh." stands in for it.
Sound spoken(const Line& line, float seconds) {
    const Sound sound = babble(line.text, pitchOfSpeaker(line.speaker), seconds);
    return sound.samples.empty() ? babble("oh.", pitchOfSpeaker(line.speaker), seconds) : sound;
}

}  // namespace

RECIPE(soundEffects) {
    // Both loops share this set: when slots share a file name, the first slot decides the sound,
    // and effects go before cries.
    std::set<std::string_view> done;
    for (const auto& [slot, name] : kSoundFiles) {
        if (done.insert(name).second) put(disc, kSoundFolder, name, effectOf(SoundId(slot)), kEffectPeak, kSoundRate);
    }
    for (const auto& [slot, name] : kCryFiles) {
        if (done.insert(name).second) put(disc, kSoundFolder, name, cryOf(VoiceId(slot)), kEffectPeak, kSoundRate);
    }
}

// In English only: the game never chooses another language.
RECIPE(speech) {
    const std::string_view folder = kSpeechFolders[0];
    // Not const, because looking up a slot that no script mentions adds a Line with the default
    // text.
    std::map<int, Line> lines = spokenLines(disc);
    for (const auto& [slot, name] : kSpeechFiles)
        put(disc, folder, name, spoken(lines[slot], kLineSeconds), kSpeechPeak, kSpeechRate);

    constexpr const char* kRemarks[] = {"oh, look at that!", "aha, now we are away!", "is that for me?",
                                        "here it comes again!"};
    // A slot without a cry of its own speaks a remark instead, chosen by remainder: slot 6 gives
    // the third of the four.
    for (const auto& [slot, name] : kRemarkFiles) {
        const Sound cry = cryOf(VoiceId(slot));
        const Line remark{std::string(name), kRemarks[slot % std::size(kRemarks)]};
        put(disc, folder, name, cry.samples.empty() ? spoken(remark, kRemarkSeconds) : cry, kSpeechPeak, kSpeechRate);
    }
}
