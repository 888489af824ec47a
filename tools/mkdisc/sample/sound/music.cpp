// The music: for each track a short tune, composed from its chords, that repeats without a seam.

#include <algorithm>
#include <map>

#include "mkdisc/encode/track_file.h"
#include "mkdisc/kit/disc.h"
#include "mkdisc/kit/synth.h"

using namespace kit;

namespace {

using Mode = std::array<int, 7>;
// Each entry is a degree's distance from the tonic in semitones. strike() picks one by the step
// modulo 7 and adds 12 for each octave, so the seven must stay within one octave.
constexpr Mode kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10}, kDorian{0, 2, 3, 5, 7, 9, 10};

enum class Instrument { MusicBox, Flute, Harp, Organ, Horn, Bass, Pad };

// How the band plays. Each letter of a pattern is a quaver: '1' to '4' strike that note of the chord, 'c' all of it,
// 'k' the drum and 't' the brush.
struct Style {
    Instrument lead;
    Instrument backing;
    // Its length sets the quavers in a bar for the whole band. That has to be 6 or 8, because
    // sing() has rhythms for those two lengths only.
    std::string_view chords;
    // Must be as long as the chords pattern, since accompany() reads both up to the same quaver
    // count.
    std::string_view bass;
    // May be empty for a tune without drums, as drum() goes by this pattern's own length.
    std::string_view drums;
};

constexpr Style kLullaby{Instrument::MusicBox, Instrument::Harp, "1.3.2.", "1.....", ""};
constexpr Style kBallad{Instrument::Flute, Instrument::Harp, "123432", "1.....", ""};
constexpr Style kJig{Instrument::Flute, Instrument::Harp, "1.c3.c", "1..3..", "k..t.t"};
constexpr Style kMarch{Instrument::Horn, Instrument::Harp, "..c...c.", "1...3...", "k.t.k.tt"};
constexpr Style kWaltz{Instrument::Organ, Instrument::Organ, "..c.c.", "1.....", "k.t.t."};
constexpr Style kPolka{Instrument::Organ, Instrument::Organ, ".c.c.c.c", "1.3.1.3.", "ktktktkt"};
constexpr Style kMystery{Instrument::MusicBox, Instrument::Pad, "c.....", "1.....", ""};
constexpr Style kHaunting{Instrument::Flute, Instrument::Pad, "c.....", "1....3", "k....."};
constexpr Style kClockwork{Instrument::Harp, Instrument::MusicBox, "1.3.4.3.", "1..1..3.", "k.t.kkt."};
constexpr Style kBattle{Instrument::Horn, Instrument::Harp, "13131423", "1.11.13.", "k.tkk.t."};

struct Track {
    std::string_view path;
    const Style& style;
    int tonic;
    const Mode& mode;
    float quaver;             // seconds
    // Digits '1' to '7' only. The number of bars is a multiple of four in every row, so that the
    // last bar is one of the held notes that close a phrase and sing() can end the tune there.
    std::string_view chords;  // a bar each, by the degree of its root
};

// clang-format off
constexpr Track kTracks[] = {
    {"music2/house",    kLullaby,   65, kMajor,  0.3f,  "1645164546251451"},
    {"music/lv1ar1",    kJig,       62, kDorian, 0.21f, "171537141715"},
    {"music/lv1ar2",    kHaunting,  62, kMinor,  0.3f,  "16471651"},
    {"music/lv1ar3",    kMarch,     60, kDorian, 0.24f, "13741371"},
    {"music/forest",    kBallad,    67, kMajor,  0.28f, "14154651"},
    {"music/cave",      kMystery,   64, kMinor,  0.34f, "14161471"},
    {"music/village",   kJig,       65, kMajor,  0.2f,  "145114516451"},
    {"music/wizcourt",  kLullaby,   64, kDorian, 0.3f,  "14173471"},
    {"music/dtower",    kHaunting,  61, kMinor,  0.3f,  "16161451"},
    {"music/maze",      kClockwork, 64, kMinor,  0.23f, "14171651"},
    {"music/stown",     kLullaby,   67, kMajor,  0.32f, "13461451"},
    {"music/scastle",   kMarch,     62, kMinor,  0.26f, "16371651"},
    {"music/tsewer",    kMystery,   60, kDorian, 0.32f, "17141741"},
    {"music/dragcave",  kBattle,    60, kMinor,  0.2f,  "11671671"},
    {"music/circusfw",  kWaltz,     65, kMajor,  0.19f, "115555114151"},
    {"music/circus2",   kPolka,     67, kMajor,  0.2f,  "15511451"},
    {"music/piratesh",  kJig,       62, kMinor,  0.22f, "117711673471"},
    {"music/strongmn",  kMarch,     63, kMajor,  0.24f, "14151451"},
    {"music/jack",      kPolka,     64, kMinor,  0.18f, "15146451"},
    {"music2/btopmain", kWaltz,     63, kMajor,  0.2f,  "162516254151"},
    {"music2/btopring", kPolka,     65, kMajor,  0.16f, "145114516251"},
    {"music2/guardorb", kMystery,   66, kDorian, 0.33f, "13741341"},
    {"music2/guardian", kHaunting,  64, kMinor,  0.27f, "16371471"},
    {"music2/guardfan", kBallad,    66, kMinor,  0.24f, "17671471"},
    {"music2/vorlakco", kHaunting,  59, kMinor,  0.29f, "11641651"},
    {"music2/factory",  kClockwork, 62, kDorian, 0.23f, "11441741"},
    {"music2/dynamo",   kClockwork, 64, kDorian, 0.18f, "13471371"},
    {"music2/fbattle",  kBattle,    62, kMinor,  0.18f, "17671451"},
    {"music2/ftubes",   kClockwork, 65, kMajor,  0.22f, "12421451"},
    {"music2/lv13ar1",  kClockwork, 60, kMinor,  0.24f, "16341671"},
    {"music2/lv13ar2",  kMystery,   63, kMinor,  0.28f, "14641451"},
    {"music2/lv14ar1",  kBattle,    64, kMinor,  0.17f, "11461671"},
    {"music2/vorlaka",  kBattle,    59, kMinor,  0.21f, "16451651"},
    {"music2/vorlakb",  kBattle,    62, kMinor,  0.17f, "163716451671"},
};
// clang-format on

Sound noteOf(Instrument instrument, float pitch, float seconds) {
    // The music box and the harp ignore the length asked for and ring for a fixed time. The others
    // scale with it: the organ stops a little short, which separates its notes, and the rest run
    // over into the next one.
    switch (instrument) {
    case Instrument::MusicBox: return bell(pitch * 2, 0.9f).times(0.7f);
    case Instrument::Flute:
        return tone(Wave::Soft, pitch, pitch, seconds * 1.15f, 0.005f, 5).swelling(0.15f).times(0.8f);
    case Instrument::Harp:
        return tone(Wave::Soft, pitch, pitch, 0.7f).struck() +
               tone(Wave::Reed, pitch, pitch, 0.15f).struck().times(0.4f);
    case Instrument::Organ:
        return tone(Wave::Hollow, pitch, pitch, seconds * 0.9f, 0.004f, 7).swelling(0.1f).times(0.7f);
    case Instrument::Horn:
        return tone(Wave::Reed, pitch, pitch, seconds * 1.05f, 0.003f, 5).swelling(0.12f).times(0.8f);
    case Instrument::Bass: return tone(Wave::Soft, pitch, pitch, seconds * 1.4f).struck();
    case Instrument::Pad: return tone(Wave::Soft, pitch, pitch, seconds * 1.4f, 0.003f, 3).swelling(0.35f).times(0.7f);
    }
    // Reached only by a value that is none of the enumerators; it gives an empty sound.
    return {};
}

// Plays one track. Each bar adds backing, bass, drums and tune to the shared mix_, and closeLoop()
// then folds the result into a loop. Bars must be played in order, because the tune walks on from
// step_, the note where the bar before left off. Nothing is reset afterwards, so a Band is good
// for one play(). It keeps references to the track and its style, which have to outlive it.
class Band {
public:
    // quavers_ is computed from style_, which works because style_ is declared, and so
    // initialised, before it.
    Band(const Track& track, int seed)
        : track_(track), style_(track.style), seed_(seed), quavers_(int(style_.chords.size())) {}

    Sound play() {
        for (int bar = 0; bar < int(track_.chords.size()); ++bar) {
            accompany(bar, style_.backing, style_.chords, -7, 0.4f);
            accompany(bar, Instrument::Bass, style_.bass, -14, 0.7f);
            drum(bar);
            sing(bar);
        }
        // Levelling comes last, because folding the tail over the start can raise the peak there.
        return closeLoop().normalised(0.7f);
    }

private:
    // Between a fourth below the tonic and a fourth above, in steps of the scale.
    int rootOf(int bar) const { return (track_.chords[bar] - '1' + 3) % 7 - 3; }
    // Seconds from the start of the track. With six quavers of 0.21 to the bar, quaver 3 of bar 2
    // falls at 15 * 0.21 = 3.15.
    float timeOf(int bar, int quaver) const { return float(bar * quavers_ + quaver) * track_.quaver; }

    // Quavers until the next stroke or the end of the bar, so no note is written across a bar
    // line. In "1....3" the first lasts 5 and the last 1; for the last the search finds nothing,
    // and min() puts the pattern's size in place of npos.
    static int lengthAt(std::string_view pattern, int quaver) {
        return int(std::min(pattern.find_first_not_of('.', quaver + 1), pattern.size())) - quaver;
    }

    void strike(Instrument instrument, int step, int quavers, float time, float gain) {
        // Adding 28, four octaves of steps, keeps the division and remainder right for negative
        // steps down to -28; the bass goes as low as -17. Step -3 gives 25 / 7 - 4 = -1 octave and
        // degree 25 % 7 = 4, which in the major is 7 - 12 = -5 semitones, a fourth below the
        // tonic.
        const int note = track_.tonic + 12 * ((step + 28) / 7 - 4) + track_.mode[(step + 28) % 7];
        // Each distinct note is rendered once and then mixed in from the map. The length in
        // quavers is enough for the key because a Band has a single tempo.
        Sound& sound = notes_[{int(instrument), note, quavers}];
        if (sound.samples.empty()) sound = noteOf(instrument, pitchOf(float(note)), float(quavers) * track_.quaver);
        mix_.add(sound, time, gain);
    }

    void accompany(int bar, Instrument instrument, std::string_view pattern, int shift, float gain) {
        // Root, third, fifth and the root an octave up, counted in scale steps, so the mode
        // decides whether the chord is major or minor.
        constexpr int kChordSteps[] = {0, 2, 4, 7};
        for (int i = 0; i < quavers_; ++i) {
            for (int n = 0; n < 4; ++n) {
                // 'c' strikes the first three notes and leaves out the octave. Each is softened to
                // 0.55 of the gain: at 0.4 that is 0.22 a note, or 0.66 together.
                const bool inChord = pattern[i] == 'c' && n < 3;
                if (!inChord && pattern[i] != '1' + n) continue;
                strike(instrument, rootOf(bar) + kChordSteps[n] + shift, lengthAt(pattern, i), timeOf(bar, i),
                       inChord ? gain * 0.55f : gain);
            }
        }
    }

    void drum(int bar) {
        // Rendered on first use and shared by all Bands, as neither sound depends on the track.
        static const Sound kick = tone(Wave::Sine, 130, 50, 0.2f).struck(), brush = rush(3400, 2800, 0.07f).struck();
        for (int i = 0; i < int(style_.drums.size()); ++i) {
            if (style_.drums[i] != '.')
                mix_.add(style_.drums[i] == 'k' ? kick : brush, timeOf(bar, i), style_.drums[i] == 'k' ? 0.5f : 0.2f);
        }
    }

    // A phrase is four bars: a figure, another, the first again and a held note. Every bar starts on a note of its
    // chord, long notes stay within it, and short ones pass between by step.
    void sing(int bar) {
        constexpr std::string_view kInSix[] = {"x.x.x.", "x..xx.", "x.xxx.", "x...xx", "x.xx.x"};
        constexpr std::string_view kInEight[] = {"x.x.x.x.", "x..xx.x.", "x.xxx...", "xxx.x.x.", "x...x.xx"};
        const bool closes = bar % 4 == 3;
        // Bars 0, 2, 4 and 6 of each eight share one figure number, and so the same rhythm and the
        // same draws for direction, while odd bars get their own. The pitches may still differ,
        // since the starting note and the chord do.
        const int figure = bar % 2 == 0 ? bar / 8 * 8 : bar;
        // The index stays inside the five rhythms only as long as chance() is below 1.
        const int choice = int(chance(seed_, figure) * 5);
        const std::string_view rhythm = closes          ? std::string_view("x.......").substr(0, quavers_)
                                        : quavers_ == 6 ? kInSix[choice]
                                                        : kInEight[choice];
        for (int i = 0; i < quavers_; ++i) {
            if (rhythm[i] == '.') continue;
            const int length = lengthAt(rhythm, i);
            // The tune turns back at 0 and at 8. Looking on for a chord note can carry it a little
            // beyond, to -2 or 10 at the furthest.
            const int way = step_ >= 8 ? -1 : step_ <= 0 ? 1 : chance(seed_, figure, i + 1) < 0.5f ? -1 : 1;
            const auto fits = [&] {
                // Scale steps above the root, whatever the octave; 28 keeps the remainder from
                // going negative.
                const int above = (step_ - rootOf(bar) + 28) % 7;
                return above == 0 || above == 2 || above == 4;
            };
            // One step is taken before the chord is checked, so the tune moves on even from a note
            // that would fit. The search ends quickly, for no more than two neighbouring steps lie
            // outside a chord.
            step_ += way;
            while ((i == 0 || length > 1) && !fits()) step_ += way;
            // The tune ends on the tonic or its octave, whichever is closer, even over another
            // chord. This overrides the search above.
            if (bar + 1 == int(track_.chords.size())) step_ = step_ > 3 ? 7 : 0;
            strike(style_.lead, step_, length, timeOf(bar, i), 0.75f);
        }
    }

    // Adds an echo, and lays what rings on past the end over the start.
    Sound closeLoop() {
        // The copy is needed because the mix is both source and target. The echo goes in before
        // the folding, so that its tail wraps round as well.
        mix_.add(Sound(mix_), 3 * track_.quaver, 0.2f);
        // Rounded down to whole blocks. The part of a block cut off here is not lost: it is folded
        // over the start with the rest of the tail.
        const size_t length =
            size_t(timeOf(int(track_.chords.size()), 0) * kSoundRate) / kTrackBlockPairs * kTrackBlockPairs;
        for (size_t i = length; i < mix_.samples.size(); ++i) mix_.samples[i - length] += mix_.samples[i];
        mix_.samples.resize(length);
        mix_.loops = true;
        return mix_;
    }

    const Track& track_;
    const Style& style_;
    int seed_;
    int quavers_;   // to a bar
    int step_ = 3;  // the tune's last note
    Sound mix_;
    std::map<std::array<int, 3>, Sound> notes_;
};

// Every second track, so that two recipes share the work.
void record(Disc& disc, int first) {
    for (int i = first; i < int(std::size(kTracks)); i += 2) {
        // The index in the table is also the seed, so inserting or moving a row changes the tunes
        // of the rows that shift.
        const Bytes file = encodeTrackFile(bothChannels(Band(kTracks[i], i).play().pcm(kTrackSampleRate)));
        disc.file(std::string("models/").append(kTracks[i].path).append(".adp"), file);
    }
}

}  // namespace

RECIPE(evenTracks) { record(disc, 0); }
RECIPE(oddTracks) { record(disc, 1); }
