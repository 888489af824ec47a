/*
 * Turns a placed object's name into the name shown to the player and measures it for the tab of
 * the speech box. An object name may end in a digit that tells doubles apart; the lookup accepts
 * the digits listed for that speaker, and the measuring leaves them out.
 */
#include "frontend/speaker_names.h"

#include "frontend/language.h"

namespace {

struct SpeakerName {
    std::string_view objectName;
    std::string_view doubles;  // the last digits of other placed objects that are the same character
    Localized translated;      // empty where the object name serves
};

constexpr SpeakerName kSpeakerNames[] = {
    {"king william", "0", {"", "roi william", "könig william", "rey william", "re william"}},
    {"marty the elephant", "0", {"", "marty l'eléphant", "marty der elefant", "marty el elefante", "marty l'elefante"}},
    {"vanessa", "", {"", "", "", "vanesa", ""}},
    {"sir richard", "012", {"", "sire richard", "", "", ""}},
    {"captain pegleg potbelly",
     "",
     {"", "capitaine jambedebois", "kapitän holzbein kugelbauch", "capitán patapalo", "capitano gambadilegno"}},
    {"professor quillon", "0", {"", "professeur quillon", "", "profesor plumón", "professor pennino"}},
    {"guardian of light",
     "",
     {"", "gardienne de la lumière", "wächterin des lichts", "guardián de la luz", "custode della luce"}},
    {"doctor tinkerby", "", {"", "docteur bricolet", "doktor tüftelmann", "doctor apaños", "dottor armeggi"}},
};

bool matches(const SpeakerName& speaker, std::string_view objectName) {
    if (!objectName.starts_with(speaker.objectName)) return false;
    const std::string_view rest = objectName.substr(speaker.objectName.size());
    // "sir richard1" leaves "1", which is in "012", so it matches. "sir richard12" leaves two
    // characters and does not.
    return rest.empty() || (rest.size() == 1 && speaker.doubles.find(rest) != std::string_view::npos);
}

}  // namespace

std::string speakerDisplayName(std::string_view objectName) {
    for (const SpeakerName& speaker : kSpeakerNames) {
        // An empty translation falls through to the object name, which keeps its digit.
        if (matches(speaker, objectName) && !speaker.translated.current().empty()) return localize(speaker.translated);
    }
    return std::string(objectName);
}

int speakerNameWidth(std::string_view name) {
    int width = 0;
    for (const char c : name) {
        // The unsigned cast lets accented letters, whose codes lie above 'a', count as well. "sir
        // richard1" comes to 200: nine glyphs of 20, two of 10 for the i's, and nothing for the
        // digit.
        if (c == ' ' || static_cast<unsigned char>(c) >= 'a') width += c == 'i' ? 10 : 20;
    }
    return width;
}
