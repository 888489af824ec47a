// The spoken files, which exist once per language, and which of them each level loads.
// Data only: the disc tool reads these tables too.
#pragma once

#include "world/banks/sound_lists.h"

// In the order of the language bits: English, French, German, Spanish, Italian.
inline constexpr std::string_view kSpeechFolders[] = {
    "models/speech/", "models/speechf/", "models/speechg/", "models/speechs/", "models/speechi/",
};

// A run of slots of the `speech` bank, both ends included. Dialogue scripts give these slots by number.
struct SpeechRange {
    // The defaults make an empty run: last - first + 1 gives -1 - 0 + 1 = 0, and an inclusive
    // count from 0 to -1 takes no step. The rows of kLevelSpeech that leave the dialogue as `{}`
    // rely on this, so changing either default would hand them slots.
    int first = 0;
    // Belongs to the run itself: {1, 16} is 16 slots and {109, 114} is 6. Read as a past-the-end
    // mark, it would drop the final line of a dialogue.
    int last = -1;
};

// clang-format off

// The `speech` bank.
inline constexpr SampleFile kSpeechFiles[] = {
    {1, "q01d1-1"}, {2, "q01d1-2"}, {3, "q01d1-3"}, {4, "q01d1-4"}, {5, "q01d1-5"}, {6, "q01d2-1"}, {7, "q01d3-1"},
    {8, "q02d1-1"}, {9, "q02d1-2"}, {10, "q02d1-3"}, {11, "q02d1-4"}, {12, "q02d1-5"}, {13, "q02d2-1"}, {14, "q02d3-1"},
    {15, "boss1-1"}, {16, "boss1-2"}, {17, "q03d1-1"}, {18, "q03d1-2"}, {19, "q03d1-3"}, {20, "q03d1-4"},
    {21, "q03d1-5"}, {22, "q03d2-1"}, {23, "q03d3-1"}, {24, "q04d1-1"}, {25, "q04d1-2"}, {26, "q04d1-3"},
    {27, "q04d2-1"}, {28, "q04d3-1"}, {29, "q05d1-1"}, {30, "q05d1-2"}, {31, "q05d1-3"}, {32, "q05d1-4"},
    {33, "q05d1-5"}, {34, "q05d2-1"}, {35, "q05d3-1"}, {36, "q06d1-1"}, {37, "q06d1-2"}, {38, "q06d1-3"},
    {39, "q06d1-4"}, {40, "q06d1-5"}, {41, "q06d2-1"}, {42, "q06d3-1"}, {43, "q08d1-1"}, {44, "q08d1-2"},
    {45, "q08d1-3"}, {46, "q08d1-4"}, {47, "q08d1-5"}, {48, "q08d2-1"}, {49, "q08d3-1"}, {50, "q08d3-2"},
    {51, "boss2-1"}, {52, "q9p1d1-1"}, {53, "q9p1d1-2"}, {54, "q9p1d1-3"}, {55, "q9p1d1-4"}, {56, "q9p1d1-5"},
    {57, "q9p1d2-1"}, {58, "q9p1d3-1"}, {59, "q9p2d1-1"}, {60, "q9p2d1-2"}, {61, "q9p2d1-3"}, {62, "q9p2d2-1"},
    {63, "q9p2d3-1"}, {64, "q9p3d1-1"}, {65, "q9p3d1-2"}, {66, "q9p3d2-1"}, {67, "q9p3d3-1"}, {68, "q10d1-1"},
    {69, "q10d1-2"}, {70, "q10d1-3"}, {71, "q10d1-4"}, {72, "q10d1-5"}, {73, "q10d1-6"}, {74, "q10d1-7"},
    {75, "q10d2-1"}, {76, "q10d2-2"}, {77, "q10d2-3"}, {78, "q11d1-1"}, {79, "q11d1-2"}, {80, "q11d1-3"},
    {81, "q11d1-4"}, {82, "q11d1-5"}, {83, "q11d2-1"}, {84, "q11d3-1"}, {85, "slab1-1"}, {86, "hangar1"},
    {87, "q12d1-1"}, {88, "q12d1-2"}, {89, "q12d1-3"}, {90, "q12d1-4"}, {91, "q12d1-5"}, {92, "q12d1-6"},
    {93, "q12d1-7"}, {94, "q12d2-1"}, {95, "q12d3-1"}, {96, "q12d3-2"}, {97, "q17d1-1"}, {98, "q17d1-2"},
    {99, "q17d1-3"}, {100, "q17d1-4"}, {101, "q17d1-5"}, {102, "l16d4-8"}, {103, "l16d4-9"}, {104, "l16d4-10"},
    {105, "l16d4-11"}, {106, "l16d4-12"}, {107, "l16d4-13"}, {108, "l16d4-14"}, {109, "q13d2-1"}, {110, "q13d2-2"},
    {111, "q13d2-3"}, {112, "pcd1-1"}, {113, "pcd1-2"}, {114, "pcd1-3"}, {115, "q14d1-1"}, {116, "q14d1-2"},
    {117, "q14d1-3"}, {118, "q14d2-1"}, {119, "q14d3-1"}, {120, "q15d1-1"}, {121, "q15d1-2"}, {122, "q15d1-3"},
    {123, "q15d1-4"}, {124, "q15d1-5"}, {125, "q15d2-1"}, {126, "q15d3-1"}, {127, "q15d3-2"}, {128, "q15d3-3"},
    {129, "q15d3-4"}, {130, "task1-1"}, {131, "task1-2"}, {132, "task1-3"}, {133, "task1-4"}, {134, "q16d1-1"},
    {135, "q16d1-2"}, {136, "q16d1-3"}, {137, "q16d1-4"}, {138, "q16d1-5"}, {139, "q16d1-6"}, {140, "q16d1-7"},
    {141, "q16d1-8"}, {142, "q16d1-9"}, {143, "q16d1-10"}, {144, "q16d1-11"}, {145, "q16d1-12"}, {146, "q16d2-1"},
    {147, "q16d3-1"}, {148, "q16d3-2"}, {149, "q16d3-3"}, {150, "q16d3-4"}, {151, "q16d3-5"}, {152, "q16d3-6"},
    {153, "in1-1"}, {154, "in1-2"}, {155, "in1-3"}, {156, "in1-4"}, {157, "in1-5"}, {158, "in1-6"}, {159, "in1-7"},
    {160, "in1-8"}, {161, "in1-9"}, {162, "in1-10"}, {163, "in1-11"}, {164, "in1-12"}, {165, "in1-13"}, {166, "in1-14"},
    {167, "in1-15"}, {168, "in1-16"}, {169, "in1-17"}, {170, "in1-18"}, {171, "in1-19"}, {172, "in1-20"},
    {173, "in1-21"}, {174, "in1-22"}, {175, "in1-23"}, {176, "in1-24"}, {177, "in1-25"}, {178, "in1-26"},
    {179, "l16d1-1"}, {180, "l16d1-2"}, {181, "l16d1-3"}, {182, "l16d2-1"}, {183, "l16d2-2"}, {184, "l16d2-3"},
    {185, "l16d3-1"}, {186, "l16d3-2"}, {187, "l16d3-3"}, {188, "l16d4-1"}, {189, "l16d4-2"}, {190, "l16d4-3"},
    {191, "l16d4-4"}, {192, "l16d4-5"}, {193, "l16d4-6"}, {194, "l16d4-7"}, {195, "end1-1"}, {196, "end1-2"},
    {197, "end1-3"}, {198, "end1-4"}, {199, "end1-5"}, {200, "end1-6"}, {201, "end1-7"}, {202, "end1-8"},
    {203, "end1-9"},
};

// The spoken slots of the `voices` bank.
inline constexpr SampleFile kRemarkFiles[] = {
    {kVoiceHintIce, "dorrel11"}, {kVoiceHintFire, "dorrel12"}, {kVoiceHintLife, "dorrel13"},
    {kVoiceHintDouble, "dorrel14"}, {kVoiceHintBounce, "dorrel15"}, {kVoiceHintHoming, "dorrel16"},
    {kVoiceHintSpeed, "dorrel17"}, {kVoiceHintPower, "dorrel18"}, {kVoiceHintSpare, "dorrel19"},
    {kVoiceHeroTriumph, "dorrel23"}, {kVoiceHeroConfused, "dorrel24"}, {kVoiceVorlakPlasma1, "vorlak01"},
    {kVoiceVorlakPlasma2, "vorlak03"}, {kVoiceVorlakLightning1, "vorlak04"}, {kVoiceVorlakLightning2, "vorlak05"},
    {kVoiceVorlakHoming, "vorlak06"}, {kVoiceVorlakRage, "vorlak08"}, {kVoiceWitchWarning, "nimsy01"},
    {kVoiceWitchCheer, "nimsy02"}, {kVoiceWitchAdvice, "nimsy03"}, {kVoiceWitchHalfway, "nimsy04"},
    {kVoiceWitchCry, "nimsy05"}, {kVoiceVorlakDie, "vrl_die1"}, {kVoiceVorlakGroan1, "vrl_hit7"},
    {kVoiceVorlakGroan2, "vrlhit12"},
};

// What the hero says on finding his first pickup of each kind.
inline constexpr VoiceId kPickupRemarks[] = {
    kVoiceHintIce, kVoiceHintFire, kVoiceHintLife, kVoiceHintDouble, kVoiceHintBounce, kVoiceHintHoming,
    kVoiceHintSpeed, kVoiceHintPower, kVoiceHintSpare,
};

// Level 15 takes this list in place of kPickupRemarks, and the two share no entry. Each id here
// needs a row in kRemarkFiles, which gives it its file name. The order counts: the extra English
// remark has its place right after kVoiceVorlakGroan2, the third entry, so moving that entry moves
// the extra one too. kVoiceWitchCry has a file in kRemarkFiles but stands in neither list.
inline constexpr VoiceId kFinalBattleRemarks[] = {
    kVoiceVorlakDie, kVoiceVorlakGroan1, kVoiceVorlakGroan2, kVoiceHeroTriumph, kVoiceHeroConfused, kVoiceVorlakPlasma1,
    kVoiceVorlakPlasma2, kVoiceVorlakLightning1, kVoiceVorlakLightning2, kVoiceVorlakHoming, kVoiceVorlakRage,
    kVoiceWitchWarning, kVoiceWitchCheer, kVoiceWitchAdvice, kVoiceWitchHalfway,
};

// The English final battle also loads this one, right after kVoiceVorlakGroan2.
inline constexpr VoiceId kEnglishFinalBattleRemark = kVoiceHintSpeed;

// One row pairs slots of two different banks, so the numbers in one half mean nothing in the
// other. kLevelSpeech is indexed by the level number itself, with an empty row 0 to keep level 1
// at index 1. Its last row is 15, so a higher number must be caught before indexing.
struct LevelSpeech {
    // Slots of the `voices` bank. The span owns nothing, so it must point at an array that lives
    // as long as the program, as the two lists above do. Level 12 leaves it empty and still has
    // dialogue.
    std::span<const VoiceId> remarks;
    // Slots of the `speech` bank. Level 5 leaves it empty and still has remarks. The runs do not
    // rise with the level number: level 7 has 109 to 114, while level 8 has 68 to 77.
    SpeechRange dialogue;
};

// By level number. The house, which follows, chooses among the sets below.
inline constexpr LevelSpeech kLevelSpeech[] = {
    {},
    {kPickupRemarks, {1, 16}},          // 1
    {kPickupRemarks, {17, 28}},         // 2
    {kPickupRemarks, {29, 35}},         // 3
    {kPickupRemarks, {36, 42}},         // 4
    {kPickupRemarks, {}},               // 5
    {kPickupRemarks, {43, 51}},         // 6
    {kPickupRemarks, {109, 114}},       // 7
    {kPickupRemarks, {68, 77}},         // 8
    {kPickupRemarks, {120, 133}},       // 9
    {kPickupRemarks, {115, 119}},       // 10
    {kPickupRemarks, {52, 67}},         // 11
    {{}, {78, 86}},                     // 12
    {kPickupRemarks, {87, 96}},         // 13
    {kPickupRemarks, {97, 101}},        // 14
    {kFinalBattleRemarks, {134, 152}},  // 15
};

// clang-format on

// The house's dialogue, by how far the story has come.
inline constexpr SpeechRange kSpeechNewGame{153, 181};
// Three files, l16d2-1 to l16d2-3. The run starts right after kSpeechNewGame, which ends at 181.
inline constexpr SpeechRange kSpeechAfterMedieval{182, 184};
// Three files again, l16d3-1 to l16d3-3.
inline constexpr SpeechRange kSpeechAfterCarnival{185, 187};
// Two runs, because the fourteen l16d4 files are not together in the bank: 1 to 7 fill slots 188
// to 194, and 8 to 14 fill 102 to 108. Scripts name slots by number, so moving the files together
// would break them. Unlike its neighbours this is an array, and whoever loads it has to go through
// both runs.
inline constexpr SpeechRange kSpeechAfterFactory[] = {{188, 194}, {102, 108}};
// Nine files, end1-1 to end1-9, up to the last slot of the bank. With the rows of kLevelSpeech and
// the other house sets, each slot from 1 to 203 belongs to exactly one run; a new file needs a
// place in one of them as well as a row in kSpeechFiles.
inline constexpr SpeechRange kSpeechEnding{195, 203};
