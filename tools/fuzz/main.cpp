// dorrel-fuzz: libFuzzer's way in to the game's readers. See docs/driving.md.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "fuzz/targets.h"

// Supplied by libFuzzer's runtime when linking. It changes the data in place and returns the new
// size, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Decides how an input may be mutated: Binary is left to libFuzzer, Text may have a number
// replaced anywhere, and Gltf only within its JSON.
enum class Format { Binary, Text, Gltf };

struct Target {
    std::string_view name;
    void (*feed)(ByteView input);
    Format format = Format::Binary;
};

constexpr Target kTargets[] = {
    {"script", fuzzScript, Format::Text},
    {"directory", fuzzDirectory, Format::Text},
    {"world", fuzzWorld, Format::Gltf},
    {"model", fuzzModel, Format::Gltf},
    {"clip", fuzzClip, Format::Gltf},
    {"dictionary", fuzzDictionary, Format::Gltf},
    {"picture", fuzzPicture},
    {"sample", fuzzSample},
    {"music", fuzzMusic},
    {"movie", fuzzMovie},
    {"demo", fuzzDemo},
    {"save", fuzzSave},
};

constexpr std::string_view kWildNumbers[] = {"0",    "1",     "2",          "3",           "-1",   "65",   "5121",
                                             "5126", "65536", "2147483647", "-2147483648", "3e38", "1e-40"};

// A binary glTF file has a 12-byte header, then the JSON chunk's length, its type, and at byte 20
// the JSON itself.
constexpr std::size_t kJsonLengthOffset = 12;
constexpr std::size_t kJsonOffset = 20;

// Set once by LLVMFuzzerInitialize(); the other two entry points use it without a test.
const Target* target = nullptr;

// libFuzzer leaves options with two dashes alone.
std::string option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return {};
}

// Changed bytes seldom leave text that parses; a changed number always does.
void changeNumber(std::string& text, std::mt19937& dice) {
    constexpr std::string_view kDigits = "-0123456789";
    // Starts at a random place and takes the next digit or minus sign. The + 1 also avoids a
    // division by zero for an empty text. Beyond the last number nothing is found, and the text
    // stays as it is.
    const std::size_t digit = text.find_first_of(kDigits, dice() % (text.size() + 1));
    if (digit == std::string::npos) return;
    constexpr std::string_view kInNumbers = "-+.e0123456789";
    // Widens the find to the whole number: in "a 12.5 b", a hit on the 2 replaces "12.5". For a
    // number at the very start, npos + 1 wraps to 0; for one at the very end, replace() cuts the
    // huge count down to what is left.
    const std::size_t start = text.find_last_not_of(kInNumbers, digit) + 1;
    text.replace(start, text.find_first_not_of(kInNumbers, digit) - start,
                 kWildNumbers[dice() % std::size(kWildNumbers)]);
}

void setLength(std::string& file, std::size_t offset, std::size_t length) {
    // Lowest byte first, as glTF wants it: 0x1234 is stored as 34 12 00 00.
    for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<char>(length >> 8 * i);
}

void changeNumberInJson(std::string& file, std::mt19937& dice) {
    if (file.size() < kJsonOffset) return;
    std::size_t length = 0;
    // The length comes from the input and may exceed the file; substr() and replace() both stop at
    // the file's end. The inner cast keeps bytes from 0x80 up from being sign-extended.
    for (int i = 0; i < 4; ++i) length |= std::size_t{static_cast<std::uint8_t>(file[kJsonLengthOffset + i])} << 8 * i;
    std::string json = file.substr(kJsonOffset, length);
    changeNumber(json, dice);
    // Pads with spaces to a multiple of four, as glTF chunks need. The negation wraps as unsigned:
    // 13 bytes get 3 spaces, 16 get none.
    json.append(-json.size() % 4, ' ');
    file.replace(kJsonOffset, length, json);
    setLength(file, kJsonLengthOffset, json.size());
    // The whole file's length stands just before the chunk's length, and is right only once the
    // new JSON is in place.
    setLength(file, kJsonLengthOffset - 4, file.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    target = std::ranges::find(kTargets, option(arguments, "--target="), &Target::name);
    if (target == std::end(kTargets)) {
        std::fputs("dorrel-fuzz: --target= must be one of", stderr);
        for (const Target& known : kTargets) std::fprintf(stderr, " %s", known.name.data());
        std::fputs("\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    // Only the script target runs the real game and takes --disc=; the other targets share the
    // readers' own disc.
    target->feed == fuzzScript ? startGame(option(arguments, "--disc=")) : startReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->feed({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::mt19937 dice(seed);
    // Half of the text and glTF mutations still go to libFuzzer, so bytes other than numbers
    // change too.
    if (target->format == Format::Binary || dice() % 2) return LLVMFuzzerMutate(data, size, maxSize);
    std::string file(data, data + size);
    target->format == Format::Gltf ? changeNumberInJson(file, dice) : changeNumber(file, dice);
    // A longer number can push the file past maxSize, which is all the room that data has.
    file.resize(std::min(file.size(), maxSize));
    return std::ranges::copy(file, data).out - data;
}
