/*
 * Builds the credits as a flat list of lines, each with a fixed height on one long roll; the
 * caller subtracts its scroll offset to place them on screen. The staff groups are laid out by a
 * running height, while the closing lines carry heights written by hand. A roll for the ending
 * adds the farewell with the player's percentage, and a complete game adds the bookcase hint after
 * it. Nothing is kept between calls, so the credits screen gets a fresh list, with its own copies
 * of the text, each time it draws.
 */
#include "frontend/screens/credit_roll.h"

#include <string_view>

#include "frontend/language.h"
#include "frontend/quest_progress.h"
#include "frontend/text.h"

namespace {

constexpr std::string_view kStudio = "the lantern workshop";
constexpr int kStudioY = 500;
constexpr int kStaffY = 600;
constexpr int kLineGap = 30;
// From the last name of a group to the next heading.
constexpr int kGroupGap = 70;

// A heading, then its names.
const std::vector<std::string_view> kStaff[] = {
    {"a tale of", "dorrel and his lantern"},
    {"story", "the fireside"},
    {"game design", "the drawing board"},
    {"level design", "the map room"},
    {"programming", "frame and clock", "scripts and objects", "collision", "cameras", "flight and weapons",
     "menus and saves"},
    {"the medieval world", "knight's home", "thieves' woods", "wizards' tower", "snowy town", "dragon's cave",
     "the sword in the stone", "the dragon door", "the drawbridge"},
    {"armour", "the village smithy"},
    {"archery", "the castle walls"},
    {"fire effects", "four dragons"},
    {"magic", "the wizards", "their gargoyles"},
    {"the carnival world", "zarn's amusement park", "big top", "jack in the box"},
    {"sideshows", "the bottle stand", "the shooting gallery"},
    {"under the canvas", "the ring master", "the acrobats", "the plane clowns", "the trampoline", "the tightrope",
     "the circus cannon"},
    {"balloons", "hot air"},
    {"springs and cranks", "the small boxes"},
    {"the factory world", "monster maker", "refinery", "evil robot", "the dynamo", "the wasp pipes", "the rayguns",
     "the key shields", "the big doors"},
    {"power", "one dynamo"},
    {"security", "the guard robot"},
    {"buzzing", "the wasps"},
    {"heavy lifting", "the giant robot", "the conveyor belts"},
    {"the spirit world", "ghost ship", "vorlak's castle", "the final battle"},
    {"ship's company", "the ghost pirates", "the gun pirates"},
    {"powder", "eight kegs"},
    {"the spirit tests", "the trench", "the arches", "the fans"},
    {"also appearing", "archers", "bats", "clowns", "crows", "dragons", "fish", "gargoyles", "iron skeletons",
     "knights", "rats", "spectres", "spiders", "thieves", "wizards", "wraiths"},
    {"villainy", "vorlak"},
    {"light", "its guardian"},
    {"dorrel's house", "the grandfather clock", "the bookcase"},
    {"modelling", "boxes, cones and spheres"},
    {"animation", "bones and keyframes"},
    {"painting", "noise and gradients"},
    {"lettering", "eight cells by eight"},
    {"weather", "rain, snow and hail"},
    {"sound", "sines", "squares", "white noise"},
    {"music", "the lantern band"},
    {"treasure", "2342 gems", "a good many chests"},
    {"building", "cmake", "ninja"},
    {"testing", "googletest"},
    {"window, sound and pads", "sdl"},
    {"libraries", "libepoxy", "libpng", "zlib", "libjpeg-turbo", "tinygltf", "glm"},
    {"with thanks to", "every door that opened", "every ring that counted", "every moth at the lantern", "and you"},
};

// A line whose height is absolute and does not move when the staff list grows or shrinks.
struct ClosingLine {
    int y;
    Localized text;
    // The farewell lines all use this size; of the hint, just the heading sets its own.
    float scale = 0.7f;
};

// The 143 staff lines in 41 groups end the running height at 6530, which puts the logo at 6560,
// clear of the first line here. Each further group of two lines pushes the logo down by 100, so
// after two of them it would stand at 6760, on top of this text, unless these heights and those of
// the hint are raised too.
constexpr ClosingLine kFarewell[] = {
    {6760,
     {"thank you for playing", "MERCI D'AVOIR JOUE", "VIELEN DANK FÜRS SPIELEN", "GRACIAS POR JUGAR A ",
      "GRAZIE PER AVER GIOCATO A"}},
    {6790,
     {"dorrel lantern crossings.", "A DORREL LANTERN CROSSINGS.", "VON DORREL LANTERN CROSSINGS.",
      "DORREL LANTERN CROSSINGS.", "DORREL LANTERN CROSSINGS."}},
    {6820,
     {"Congratulations on finishing", "FELICITATIONS, TU TERMINES", "HERZLICHEN GLÜCKWUNSCH -",
      "ENHORABUENA, HAS ACABADO EL", "COMPLIMENTI: HAI TERMINATO"}},
    {6850,
     {"the game with overall", "LA PARTIE AVEC UNE", "DU HAST DAS SPIEL", "JUEGO CON UN PORCENTAJE DE",
      "IL GIOCO CON UN"}},
    {6880,
     {"progress of %i%%.", "PROGRESSION GLOBALE DE %i%%.", "MIT %i%% BEENDET.", "PROGRESOS GENERAL DE %i%%.",
      "PUNTEGGIO TOTALE DI %i%%."}},
};

// The shots of kBookcaseSequence (worlds/house/bookcase.h), in words.
constexpr ClosingLine kBookcaseHint[] = {
    {6950, {"bookcase", "BIBLIOTHEQUE", "BÜCHERREGAL", "ESTANTERÍA", "LIBRERIA"}, 0.5f},
    {6980,
     {"plain, fire, ice, plain,", "NORMAL, FEU, GLACE, NORMAL,", "NORMAL, FEUER, EIS, NORMAL,",
      "NORMAL, FUEGO, HIELO, NORMAL,", "NORMALE, FUOCO, GHIACCIO, NORMALE,"}},
    {7010,
     {"charged, ice, fire", "CHARGE, GLACE, FEU", "GELADEN, EIS, FEUER", "CARGADO, HIELO, FUEGO",
      "CARICO, GHIACCIO, FUOCO"}},
};

}  // namespace

std::vector<CreditLine> creditRoll(bool ending) {
    std::vector<CreditLine> roll{{kStudioY, std::string(kStudio)}};
    int y = kStaffY;
    for (const auto& group : kStaff) {
        for (const std::string_view name : group) {
            roll.push_back({y, std::string(name)});
            y += kLineGap;
        }
        // The last name has already moved the height on by one line gap, so only the rest of the
        // group gap is added. The first group stands at 600 and 630, and the next heading at 700.
        y += kGroupGap - kLineGap;
    }
    roll.push_back({y, "3-d api"});
    // This entry has no text: the flag makes the credits screen draw the logo picture at this
    // height.
    roll.push_back({.y = y + kLineGap, .text = {}, .isLogo = true});
    if (!ending) return roll;

    const int progress = getPercentageRatio();
    // Every closing line goes through the substitution, though only the one at 6880 has a place
    // for the number.
    const auto append = [&](const ClosingLine& line) {
        roll.push_back({line.y, substitute(localize(line.text), {progress}), line.scale});
    };
    for (const ClosingLine& line : kFarewell) append(line);
    if (progress < 100) return roll;
    for (const ClosingLine& line : kBookcaseHint) append(line);
    return roll;
}
