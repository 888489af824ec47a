// The archive's table of contents. Its text is a count and then a line for each file, NAME|FOLDER/|SIZE|OFFSET, in
// upper case and sorted so that it can be searched by halves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The directory's order: negative, zero or positive. "|" ranks below every other byte, and a key NAME|FOLDER/ matches
// the entry that begins with exactly those two fields.
int hffBSearchCompare(std::string_view key, std::string_view entry);

class ArchiveDirectory {
public:
    struct Entry {
        std::string key;  // NAME|FOLDER/
        int size = 0;
        int offset = 0;
    };

    // Reads a directory file from the disc. A damaged one is reported and leaves the directory empty.
    bool load(std::string_view path);
    void clear() { entries_.clear(); }

    // Null when the path is not listed.
    const Entry* find(std::string_view path) const;

private:
    std::vector<Entry> entries_;
};
