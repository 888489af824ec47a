// The animation sets of the talking characters and the factory robot. Dialogue scripts name these clips by slot.
#pragma once

#include "hero/clip_set.h"

// Every talking character idles in clip 0; those with two idle clips fidget in clip 1.
inline constexpr int kTalkerClipIdle = 0;
// Slot 1 is a fidget only in tables that put a second idle or a gesture there, such as IDLE02 for
// the guardian. kTalkerClipFiles and kGiverClipFiles keep talk01 in it, so a character with those
// files would seem to talk if it were set up to fidget.
inline constexpr int kTalkerClipFidget = 1;

// Must equal the slot of BLAST in kGuardianClipFiles. armSetPiece compares the starter's clip with
// it on the spirit tests level, and if the two drifted apart the doors would not be blasted.
inline constexpr int kGuardianClipBlast = 6;
// Must equal the slot of kerblam in kJesterClipFiles. On the jester's level armSetPiece starts the
// countdown to the rock blast when it finds him in this clip.
inline constexpr int kJesterClipKerblam = 9;
// Must equal the slot of portal in kGoodWitchClipFiles, so the two have to change together.
inline constexpr int kGoodWitchClipPortal = 4;

// File names that several characters have in common, each in a folder of their own.
inline constexpr CharacterClip kTalkerClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "talk01"}, {2, "talk02"}, {3, "talk03"}};
// The same rows as kTalkerClipFiles with a give in slot 4, so a set built on it has a count of 5
// and not 4.
inline constexpr CharacterClip kGiverClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "talk01"}, {2, "talk02"}, {3, "talk03"}, {4, "give"}};

// The talk clips start at slot 2 because slot 1 holds the second idle. A script that asks for clip
// 1 here gets IDLE02 and no talking.
inline constexpr CharacterClip kGuardianClipFiles[] = {{0, "IDLE01", ClipPlay::Loop},
                                                       {1, "IDLE02"},
                                                       {2, "TALK01"},
                                                       {3, "TALK02"},
                                                       {4, "TALK03"},
                                                       {5, "TALK04"},
                                                       {6, "BLAST"}};
inline constexpr CharacterClip kPelicanClipFiles[] = {
    {0, "pcnpeck1", ClipPlay::Loop}, {1, "pcnlook1"}, {2, "pcntalk1"}, {3, "pcntalk2"}};
inline constexpr CharacterClip kVorlakEyesClipFiles[] = {{0, "veyeidle", ClipPlay::Loop}, {1, "veyetalk"}};
inline constexpr CharacterClip kStrongmanClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "flex"}, {2, "talk01"}, {3, "talk02"}, {4, "talk03"}};
inline constexpr CharacterClip kJesterClipFiles[] = {{0, "idle", ClipPlay::Loop},
                                                     {1, "talk1"},
                                                     {2, "talk2"},
                                                     {3, "talk3"},
                                                     {4, "talk4"},
                                                     {5, "piro"},
                                                     {6, "stick"},
                                                     {7, "wand"},
                                                     {8, "give"},
                                                     {9, "kerblam"}};
inline constexpr CharacterClip kFrogClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "leap"}, {2, "talk01"}, {3, "talk02"}, {4, "talk03"}};
// With hair in slot 1 the talk clips move up by one, and give lands in slot 5 instead of slot 4 as
// in kGiverClipFiles. A cue that names the hand-out by its clip number has to follow that.
inline constexpr CharacterClip kPrincessClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "hair"}, {2, "talk01"}, {3, "talk02"}, {4, "talk03"}, {5, "give"}};
// The row for slot 2 stands before the row for slot 1. The number in the row is what counts: whip
// is clip 1 and bow is clip 2.
inline constexpr CharacterClip kRingMasterClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {2, "bow"}, {1, "whip"}, {3, "talk01"}, {4, "talk02"}, {5, "talk03"}, {6, "give"}};
inline constexpr CharacterClip kMascotClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "talk1"}, {2, "talk2"}, {3, "talk3"}, {4, "give"}};
inline constexpr CharacterClip kGoodWitchClipFiles[] = {
    {0, "idle", ClipPlay::Loop}, {1, "talk01"}, {2, "talk02"}, {3, "talk03"}, {4, "portal"}, {5, "victory"}};

// The number in each set is one more than the highest slot in its table: here the slots run from 0
// to 4, which gives 5. A new clip at the end of a table needs a higher count in every set that
// uses that table.
inline constexpr CharacterClipSet kCharlieClipSet{"charlie", "MODELS/FACTORY/NPCS/CHARLIE/", 5, kGiverClipFiles};
inline constexpr CharacterClipSet kGuardianClipSet{"guardian_of_light", "MODELS/SPIRIT/NPCS/GUARDIAN/", 7,
                                                   kGuardianClipFiles};
inline constexpr CharacterClipSet kPelicanClipSet{"", "MODELS/critters/pelican/", 4, kPelicanClipFiles};
inline constexpr CharacterClipSet kVorlakEyesClipSet{"", "MODELS/bosses/vorlak/", 2, kVorlakEyesClipFiles};
inline constexpr CharacterClipSet kStrongmanClipSet{"good_strongman", "MODELS/CARNIVAL/NPCS/STRONGMN/", 5,
                                                    kStrongmanClipFiles};
// Several characters share kGiverClipFiles and differ only in their folder, so a change to that
// table reaches this knight, Charlie, the king and the scientist alike.
inline constexpr CharacterClipSet kArmourKnightClipSet{"armor_good_knight", "MODELS/MEDIEVAL/NPCS/GKNIGHT2/", 5,
                                                       kGiverClipFiles};
// Has no give clip: its table stops at slot 3, hence a count of 4.
inline constexpr CharacterClipSet kGoodKnightClipSet{"", "MODELS/MEDIEVAL/NPCS/GKNIGHT/", 4, kTalkerClipFiles};
inline constexpr CharacterClipSet kJesterClipSet{"jester", "MODELS/MEDIEVAL/NPCS/JESTER/", 10, kJesterClipFiles};
inline constexpr CharacterClipSet kFrogClipSet{"frog", "MODELS/MEDIEVAL/NPCS/FROG/", 5, kFrogClipFiles};
inline constexpr CharacterClipSet kStocksClipSet{"kstocks", "MODELS/MEDIEVAL/NPCS/KSTOCKS/", 4, kTalkerClipFiles};
inline constexpr CharacterClipSet kKingClipSet{"", "MODELS/MEDIEVAL/NPCS/KING/", 5, kGiverClipFiles};
inline constexpr CharacterClipSet kPrincessClipSet{"princess", "MODELS/MEDIEVAL/NPCS/PRINCESS/", 6, kPrincessClipFiles};
inline constexpr CharacterClipSet kScientistClipSet{"scientist", "MODELS/FACTORY/NPCS/PROF/", 5, kGiverClipFiles};
inline constexpr CharacterClipSet kRingMasterClipSet{"", "MODELS/BOSSES/RINGMAST/", 7, kRingMasterClipFiles};
inline constexpr CharacterClipSet kMascotClipSet{"mascot", "MODELS/CARNIVAL/NPCS/MASCOT/", 5, kMascotClipFiles};
inline constexpr CharacterClipSet kGoodWitchClipSet{"good_witch", "MODELS/MEDIEVAL/NPCS/GWITCH/", 6,
                                                    kGoodWitchClipFiles};

// The companion witch has one set for the final level and another for everywhere else.
enum NimsyClip : int {
    // These numbers are slots in kNimsyClipFiles. Zap, pivot and walk have rows only in the set
    // for the other levels, so they name nothing on the final one.
    kNimsyClipZap = 10,
    kNimsyClipPivot = 11,
    kNimsyClipWalk = 12,
    kNimsyClipTeleport = 15,  // on the final level
    // One more than the highest slot, 17. It is not the number of clips: slot 6 has no row at all,
    // and the final level fills just seven slots.
    kNimsyClipCount = 18,
};

inline constexpr LevelSet kNimsyInArena{15};
// Made as the complement of the other set, so a level belongs to exactly one of the two and a slot
// that is listed twice has one file on it.
inline constexpr LevelSet kNimsyAtHome = ~kNimsyInArena;

// The same slot can mean different clips: 15 is teleport on the final level and lutalk elsewhere,
// and 1 is lookdn or idle. Code that tests a clip number must therefore test the level as well, as
// armSetPiece does. A new row needs the right level set, or it would clash with the other row for
// its slot.
inline constexpr CharacterClip kNimsyClipFiles[] = {
    {0, "idle04", ClipPlay::Loop, kNimsyInArena},
    {1, "lookdn", ClipPlay::Once, kNimsyInArena},
    {2, "lookdnl", ClipPlay::Loop, kNimsyInArena},
    {3, "ldtalk", ClipPlay::Once, kNimsyInArena},
    {4, "talk05", ClipPlay::Once, kNimsyInArena},
    {kNimsyClipTeleport, "teleport", ClipPlay::Once, kNimsyInArena},
    {17, "dorrel", ClipPlay::Once, kNimsyInArena},
    {0, "idle02", ClipPlay::Loop, kNimsyAtHome},
    {1, "idle", ClipPlay::Once, kNimsyAtHome},
    {2, "talk01", ClipPlay::Once, kNimsyAtHome},
    {3, "talk02", ClipPlay::Once, kNimsyAtHome},
    {4, "talk03", ClipPlay::Once, kNimsyAtHome},
    {5, "talk04", ClipPlay::Once, kNimsyAtHome},
    {7, "talk06", ClipPlay::Once, kNimsyAtHome},
    {8, "talk07", ClipPlay::Once, kNimsyAtHome},
    {9, "talk08", ClipPlay::Once, kNimsyAtHome},
    {kNimsyClipZap, "zap", ClipPlay::Once, kNimsyAtHome},
    {kNimsyClipPivot, "pivotl", ClipPlay::Once, kNimsyAtHome},
    {kNimsyClipWalk, "walk", ClipPlay::Loop, kNimsyAtHome},
    {13, "lookup", ClipPlay::Once, kNimsyAtHome},
    {14, "lookupl", ClipPlay::Loop, kNimsyAtHome},
    {15, "lutalk", ClipPlay::Once, kNimsyAtHome},
    {16, "victory", ClipPlay::Once, kNimsyAtHome},
    {17, "vorlak", ClipPlay::Once, kNimsyAtHome},
};
inline constexpr CharacterClipSet kNimsyClipSet{"", "MODELS/nimsy/", kNimsyClipCount, kNimsyClipFiles};

// She blinks by swapping these on the first material that has the open one, or else on her last.
inline constexpr std::string_view kNimsyEyesOpenTexture = "nimeyes";
inline constexpr std::string_view kNimsyEyesShutTexture = "nimblink";

// Each key wakes the next part of the robot; the clip after a part's own is the idle that follows it.
enum GbotClip : int {
    // The order of these values drives the robot. wakeNextPart and settle both play clip + 1, so a
    // key brought during kGbotClipHeadIdle (2) starts kGbotClipRightArm (3), and the end of that
    // leads to kGbotClipRightArmIdle (4). A value put in between would break the chain.
    kGbotClipRest,
    kGbotClipHead,
    kGbotClipHeadIdle,
    kGbotClipRightArm,
    kGbotClipRightArmIdle,
    kGbotClipLeftArm,
    kGbotClipLeftArmIdle,
    kGbotClipRightLeg,
    kGbotClipRightLegIdle,
    // The last part has no idle of its own. When this clip ends gBotCode makes the robot stand up,
    // and the end of kGbotClipStand completes the quest.
    kGbotClipLeftLeg,
    kGbotClipStand,
    kGbotClipFinished,
    kGbotClipCount,
};

// Rest and Head share one file. instSetup_gBot starts the Head clip and then only relabels it as
// Rest, so that the first key still leads to Head.
inline constexpr CharacterClip kGbotClipFiles[] = {
    {kGbotClipRest, "head", ClipPlay::Loop},
    {kGbotClipHead, "head"},
    {kGbotClipHeadIdle, "Hidle", ClipPlay::Loop},
    {kGbotClipRightArm, "rarm"},
    {kGbotClipRightArmIdle, "RAidle", ClipPlay::Loop},
    {kGbotClipLeftArm, "larm"},
    {kGbotClipLeftArmIdle, "LAidle", ClipPlay::Loop},
    {kGbotClipRightLeg, "rleg"},
    {kGbotClipRightLegIdle, "RLidle", ClipPlay::Loop},
    {kGbotClipLeftLeg, "lleg"},
    {kGbotClipStand, "stand"},
    {kGbotClipFinished, "talk01", ClipPlay::Loop},
};
// The count comes from the enum, so it grows with it, but each new value still needs a row in the
// table.
inline constexpr CharacterClipSet kGbotClipSet{"", "MODELS/FACTORY/NPCS/GROBOT/", kGbotClipCount, kGbotClipFiles};
