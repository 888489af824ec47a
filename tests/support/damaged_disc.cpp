/*
 * Gives a test its own copy of the sample disc in a temporary folder, to read and change. The
 * constructor loads data.toc into entries_, which from then on is the truth about the archive;
 * write changes a loose file directly, or else appends to data.hff, updates entries_ and writes
 * the whole directory anew.
 */
#include "support/damaged_disc.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "drive/driver.h"
#include "frame/archive/directory.h"
#include "frame/text.h"
#include "platform/console/dvd.h"

namespace fs = std::filesystem;

namespace {

std::string keyFor(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so "a.txt" becomes "A.TXT|"
    // and "data/a.txt" becomes "A.TXT|DATA/".
    const std::size_t nameStart = path.rfind('/') + 1;
    return upperCase(path.substr(nameStart) + '|' + path.substr(0, nameStart));
}

std::string readPart(const fs::path& file, std::size_t offset, std::size_t size) {
    std::string contents(size, '\0');
    std::ifstream(file, std::ios::binary).seekg(offset).read(contents.data(), std::ssize(contents));
    return contents;
}

}  // namespace

DamagedDisc::DamagedDisc() {
    std::string name = fs::temp_directory_path() / "dorrel-disc-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    root_ = name;
    fs::copy(sampleDiscFolder(), folder(), fs::copy_options::recursive);

    std::ifstream directory(folder() + "/data.toc");
    std::string line;
    std::getline(directory, line);
    while (std::getline(directory, line)) {
        // The key has a bar of its own, so the fields are found from the right:
        // "A.TXT|DATA/|120|4096" has size 120 and offset 4096. stoul stops at the bar after the
        // size.
        const std::size_t sizeEnd = line.rfind('|');
        const std::size_t keyEnd = line.rfind('|', sizeEnd - 1);
        entries_[line.substr(0, keyEnd)] = {std::stoul(line.substr(keyEnd + 1)), std::stoul(line.substr(sizeEnd + 1))};
    }
}

DamagedDisc::~DamagedDisc() { fs::remove_all(root_); }

std::string DamagedDisc::read(const std::string& path) const {
    const fs::path loose = folder() + "/" + path;
    if (fs::exists(loose)) return readPart(loose, 0, fs::file_size(loose));
    // A path that is neither loose nor in the directory throws out_of_range here.
    const Entry& entry = entries_.at(keyFor(path));
    return readPart(folder() + "/data.hff", entry.offset, entry.size);
}

void DamagedDisc::write(const std::string& path, const std::optional<std::string>& contents) {
    if (const fs::path loose = folder() + "/" + path; fs::remove(loose)) {
        if (contents) std::ofstream(loose, std::ios::binary) << *contents;
        return;
    }
    entries_.erase(keyFor(path));
    if (contents) {
        const fs::path archive = folder() + "/data.hff";
        // The offset is the archive's length before the append, so it must be taken first.
        // Replaced contents stay in the archive, but no entry points to them.
        entries_[keyFor(path)] = {contents->size(), fs::file_size(archive)};
        std::ofstream(archive, std::ios::binary | std::ios::app)
            << *contents << std::string(kDiscSectorSize - contents->size() % kDiscSectorSize, '\0');
    }
    writeDirectory();
}

void DamagedDisc::writeDirectory() const {
    std::vector<std::pair<std::string, Entry>> sorted(entries_.begin(), entries_.end());
    // The map is in plain string order, which need not be that of hffBSearchCompare.
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return hffBSearchCompare(a.first, b.first) < 0; });
    std::ofstream directory(folder() + "/data.toc");
    directory << sorted.size() << '\n';
    for (const auto& [key, entry] : sorted) directory << key << '|' << entry.size << '|' << entry.offset << '\n';
}
