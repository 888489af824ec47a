// A copy of the sample disc for a test to spoil, in a folder that is removed with it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class DamagedDisc {
public:
    DamagedDisc();
    ~DamagedDisc();
    DamagedDisc(const DamagedDisc&) = delete;
    DamagedDisc& operator=(const DamagedDisc&) = delete;

    // Paths are in lower case, and name a file in the archive or one beside it.
    std::string read(const std::string& path) const;

    // Adds or replaces a file, or with no contents takes it off the disc.
    void write(const std::string& path, const std::optional<std::string>& contents);

    std::string folder() const { return root_ / "disc"; }
    std::string cardFolder() const { return root_ / "cards"; }

private:
    struct Entry {
        std::size_t size = 0;
        std::size_t offset = 0;
    };

    void writeDirectory() const;

    std::filesystem::path root_;
    std::map<std::string, Entry> entries_;  // by NAME|FOLDER/
};
