// A disc made up by a test, in a folder that is removed with it, and a windowless console to play it on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

class ScratchDisc {
public:
    ScratchDisc();
    ~ScratchDisc();
    ScratchDisc(const ScratchDisc&) = delete;
    ScratchDisc& operator=(const ScratchDisc&) = delete;

    // Files of the archive.
    void add(std::string_view path, ByteView contents);
    void add(std::string_view path, std::string_view text);

    // Writes a file beside the archive at once. After insert(), it can also replace "data.toc" or "data.hff".
    void writeLoose(std::string_view path, std::string_view contents) const;

    // Packs the archive and switches the console on, with an empty card in slot A or with no card.
    void insert(bool withCard = false);

    // The same, and opens the archive: for tests that do not start the engine.
    void mount(bool withCard = false);

    std::string cardFolder() const { return root_ + "/cards"; }

private:
    struct File {
        std::string key;
        std::string contents;
    };

    std::string root_;
    std::vector<File> files_;
};
