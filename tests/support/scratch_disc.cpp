/*
 * Collects files in memory, packs them into a sorted directory and one data file, and starts a
 * windowless console on the folder that holds them. Calls to add() must come before insert() or
 * mount(), which write out what has been gathered so far.
 */
#include "support/scratch_disc.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "frame/archive.h"
#include "frame/archive/directory.h"
#include "frame/main/events.h"
#include "frame/text.h"
#include "platform/console/windowless.h"
#include "platform/engine/memory.h"

namespace fs = std::filesystem;

ScratchDisc::ScratchDisc() : root_(fs::temp_directory_path() / "dorrel-disc-XXXXXX") {
    // mkdtemp writes the unique name over the X's in root_ itself, so the path is usable only from
    // here on.
    if (!mkdtemp(root_.data())) throw std::runtime_error("cannot make " + root_);
    for (const char* folder : {"/disc", "/cards", "/host"}) fs::create_directory(root_ + folder);
}

ScratchDisc::~ScratchDisc() { fs::remove_all(root_); }

void ScratchDisc::add(std::string_view path, ByteView contents) {
    add(path, std::string(contents.begin(), contents.end()));
}

void ScratchDisc::add(std::string_view path, std::string_view text) {
    // The key puts the name before the folder: "models/a.dff" becomes "A.DFF|MODELS/". Without a
    // slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole path is the name.
    const std::size_t nameStart = path.rfind('/') + 1;
    files_.push_back(
        {upperCase(path.substr(nameStart)) + '|' + upperCase(path.substr(0, nameStart)), std::string(text)});
}

void ScratchDisc::writeLoose(std::string_view path, std::string_view contents) const {
    const fs::path file = fs::path(root_) / "disc" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

void ScratchDisc::insert(bool withCard) {
    std::ranges::sort(files_, [](const File& a, const File& b) { return hffBSearchCompare(a.key, b.key) < 0; });
    std::string directory = formatText("%zu\n", files_.size());
    std::string data;
    for (const File& file : files_) {
        // data.size() is the file's offset, so this line must come before its contents are
        // appended.
        directory += formatText("%s|%zu|%zu\n", file.key.c_str(), file.contents.size(), data.size());
        data += file.contents;
        // Rounds up to a whole sector, so the next file starts on a boundary. An exact fit gets no
        // padding.
        data.resize((data.size() + kDiscSectorSize - 1) / kDiscSectorSize * kDiscSectorSize);
    }
    writeLoose("data.toc", directory);
    writeLoose("data.hff", data);

    RwResourcesSetArenaSize(kResourceArenaSize);
    const WindowlessSetup setup{root_ + "/disc", cardFolder(), root_ + "/host", false, withCard};
    if (!consoleStartWindowless(setup)) throw std::runtime_error("the console does not start");
}

void ScratchDisc::mount(bool withCard) {
    insert(withCard);
    if (!_rwDolphinFSOpen()) throw std::runtime_error("the archive does not open");
}
