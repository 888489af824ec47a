/*
 * Fills the `sounds`, `voices`, `speech` and `sprites` banks for the level in `level`. levelRow
 * picks the level's row from a table, sampleName turns each slot into a file name, and loadSample
 * reads the file into that slot. Pictures take their own path, through loadSpriteList and a colour
 * key. The house picks its dialogue by quest progress, so `level` and the quest state must be set
 * before these loaders run.
 */
#include "world/banks/banks.h"

#include <string>

#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "platform/engine/texture.h"
#include "script/generic/colour_keys.h"
#include "world/banks/speech_lists.h"
#include "world/banks/sprite_lists.h"

namespace {

// The places of the languages in kSpeechFolders.
enum SpeechLanguage { kEnglish, kFrench, kGerman, kSpanish, kItalian };

// The current level's row of a table; an empty one for a level that the table does not reach.
template <typename Row, std::size_t Size>
Row levelRow(const Row (&table)[Size]) {
    // Checked on both sides before indexing. kLevelSamples has 17 rows, so level 16 gets the last
    // one and level 17 an empty row, over whose spans the callers loop zero times.
    return level >= 0 && level < static_cast<int>(Size) ? table[level] : Row{};
}

void loadSample(SoundSample& sample, std::string_view folder, std::string_view name) {
    sample.audioAddress = EELoadVAG2(std::string(folder).append(name).append(kSampleExtension), sample);
}

void loadEffect(SoundId id) { loadSample(sounds[id], kSoundFolder, sampleName(kSoundFiles, id)); }

void loadCry(VoiceId id) { loadSample(voices[id], kSoundFolder, sampleName(kCryFiles, id)); }

void loadRemark(SpeechLanguage language, VoiceId id) {
    loadSample(voices[id], kSpeechFolders[language], sampleName(kRemarkFiles, id));
}

void loadDialogue(SpeechLanguage language, SpeechRange range) {
    // `last` is included: a range from 4 to 6 reads slots 4, 5 and 6.
    for (int slot = range.first; slot <= range.last; ++slot) {
        loadSample(speech[slot], kSpeechFolders[language], sampleName(kSpeechFiles, slot));
    }
}

// The house is visited between the worlds; only the scene that is due is loaded.
void loadHouseSpeech(SpeechLanguage language) {
    // The order of the tests decides: with both kQuestRobot and kQuestJack done, only the robot's
    // branch runs.
    if (dorrelPuzzles.done == 0) {
        loadDialogue(language, kSpeechNewGame);
    } else if (isQuestDone(kQuestVorlak)) {
        loadDialogue(language, kSpeechEnding);
    } else if (isQuestDone(kQuestRobot)) {
        // These two effects go to `sounds`, not to a speech bank; this scene loads them itself.
        loadEffect(kSoundMagicBeam);
        loadRemark(language, kVoiceWitchCry);
        loadEffect(kSoundReward);
        for (SpeechRange range : kSpeechAfterFactory) loadDialogue(language, range);
    } else if (isQuestDone(kQuestJack)) {
        loadDialogue(language, kSpeechAfterCarnival);
    } else if (isQuestDone(kQuestDragons)) {
        loadDialogue(language, kSpeechAfterMedieval);
    }
}

void loadSpeech(SpeechLanguage language) {
    if (level == kHouseLevel) return loadHouseSpeech(language);

    const LevelSpeech own = levelRow(kLevelSpeech);
    for (VoiceId id : own.remarks) {
        loadRemark(language, id);
        // Hangs on the groan's id, not on a level number, so it follows that remark to whichever
        // level lists it.
        if (language == kEnglish && id == kVoiceVorlakGroan2) loadRemark(language, kEnglishFinalBattleRemark);
    }
    loadDialogue(language, own.dialogue);
}

void applyColourKey(RwTexture* texture, ColourKey key) {
    switch (key) {
    case ColourKey::None: break;
    case ColourKey::Zero: colZeroTrans(texture); break;
    case ColourKey::Dark: colDarkTrans(texture); break;
    case ColourKey::Black: colBlackTrans(texture); break;
    }
}

}  // namespace

void loadSpriteList(std::span<const SpriteFile> files) {
    for (const SpriteFile& file : files) {
        // The path must be set before each read, because RwTextureRead is given only the name.
        _setTexturePath(file.folder.path, file.folder.subFolder);
        sprites[file.slot] = RwTextureRead(file.name);
        applyColourKey(sprites[file.slot], file.key);
    }
}

void loadSprites() {
    loadSpriteList(kCommonSprites);
    loadSpriteList(levelRow(kLevelSprites));
}

void loadSound() {
    const LevelSamples own = levelRow(kLevelSamples);
    for (SoundId id : kCommonSounds) loadEffect(id);
    for (SoundId id : own.sounds) loadEffect(id);
    for (VoiceId id : own.cries) loadCry(id);
}

void loadSpeech_English() { loadSpeech(kEnglish); }
void loadSpeech_French() { loadSpeech(kFrench); }
void loadSpeech_German() { loadSpeech(kGerman); }
void loadSpeech_Spanish() { loadSpeech(kSpanish); }
void loadSpeech_Italian() { loadSpeech(kItalian); }

void loadTitleBanks() {
    for (SoundId id : kTitleSounds) loadEffect(id);
    for (VoiceId id : kTitleVoices) loadCry(id);
    loadSpriteList(kTitleSprites);
}
