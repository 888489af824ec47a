/*
 * Joins the script sources into the form the disc holds, and checks a disc for names that lead
 * nowhere. `prepareScripts` gathers all definitions into one file and refuses a type defined
 * twice; `findLooseEnds` looks up the files and types that the scripts name. Both split text with
 * `linesOf`, which puts it in lower case, so a file is found only if its path on the disc is in
 * lower case too.
 */
#include "mkdisc/scripts.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "frame/text.h"
#include "mkdisc/utf8.h"

namespace mkdisc {
namespace {

using Words = std::vector<std::string>;

// Enough of the script grammar to see which names a line uses.
std::vector<Words> linesOf(const Bytes& script) {
    std::vector<Words> lines;
    std::istringstream text(lowerCase(toText(script)));
    for (std::string line; std::getline(text, line);) {
        std::istringstream code(line.substr(0, line.find("//")));
        Words words;
        for (std::string word; code >> word;)
            words.push_back(word.starts_with('"') ? word.substr(1, word.find('"', 1) - 1) : word);
        // Callers read `line[1]` without a check, so shorter lines must not get through.
        if (words.size() >= 2) lines.push_back(std::move(words));
    }
    return lines;
}

bool isScript(const std::string& path) {
    return path.ends_with(".gam") || path.ends_with(".lvl") || path.ends_with(".tom") || path.ends_with(".obd");
}

Words filesNamedBy(const Words& line) {
    if (line[0].starts_with("path2") && line[0] != "path2_music:") return {line.back()};
    Words paths;
    if (line[0] != "define_obj:" || line.size() < 4) return paths;
    // These three kinds have no file in the fourth word; for an alias it is another type, which
    // `typeNamedBy` returns.
    if (line[2] != "code" && line[2] != "sparts" && line[2] != "alias") paths.push_back(line[3]);
    if (line.size() > 4 && contains(line[4], ".ind")) paths.push_back(line[4]);
    return paths;
}

std::string typeNamedBy(const Words& line) {
    // The type ends at the first comma, so "gem,3" gives "gem"; without a comma the whole word is
    // taken.
    if (line[0] == "begin_obj:") return line[1].substr(0, line[1].find(','));
    return line[0] == "define_obj:" && line.size() >= 4 && line[2] == "alias" ? line[3] : "";
}

}  // namespace

Files prepareScripts(const Files& sources) {
    Files scripts;
    std::map<std::string, std::string> definedIn;
    for (const auto& [path, contents] : sources) {
        const bool isDefinitions = path.ends_with(".obd");
        // The newline keeps the last line of one definitions file from running into the first line
        // of the next.
        const Bytes text = toBytes(toLatin1(toText(contents)) + (isDefinitions ? "\n" : ""));
        Bytes& script = scripts[isDefinitions ? kDefinitionsPath : lowerCase(path)];
        script.insert(script.end(), text.begin(), text.end());
        if (!isDefinitions) continue;
        for (const Words& line : linesOf(text)) {
            const auto [first, isNew] = definedIn.emplace(line[1], path);
            if (!isNew)
                throw std::runtime_error(path + ": the type " + line[1] + " is already defined in " + first->second);
        }
    }
    return scripts;
}

std::vector<std::string> findLooseEnds(const Files& disc) {
    // The empty name counts as known because `typeNamedBy` returns it for lines that name no type.
    // Being a set, `looseEnds` reports a repeated problem once, in sorted order.
    std::set<std::string> types{""}, looseEnds;
    if (disc.contains(kDefinitionsPath)) {
        for (const Words& line : linesOf(disc.at(kDefinitionsPath))) types.insert(line[1]);
    }
    for (const auto& [path, contents] : disc) {
        if (!isScript(path)) continue;
        for (const Words& line : linesOf(contents)) {
            for (const std::string& file : filesNamedBy(line)) {
                if (!disc.contains(file)) looseEnds.insert(path + ": there is no file " + file);
            }
            if (!types.contains(typeNamedBy(line))) looseEnds.insert(path + ": there is no type " + typeNamedBy(line));
        }
    }
    return {looseEnds.begin(), looseEnds.end()};
}

}  // namespace mkdisc
