/*
 * Loads a folder tree into a map of paths to contents, and writes such a map back, making folders
 * as needed. Failures to read or write end in an exception, and files written before it stay.
 */
#include "mkdisc/files.h"

#include <fstream>
#include <stdexcept>

namespace mkdisc {
namespace fs = std::filesystem;

Files readFolder(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        Bytes contents(entry.file_size());
        std::ifstream in(entry.path(), std::ios::binary);
        // Fails if the file did not open, or if it holds fewer bytes than its size promised.
        if (!in.read(reinterpret_cast<char*>(contents.data()), std::streamsize(contents.size()))) {
            throw std::runtime_error("cannot read " + entry.path().string());
        }
        files[entry.path().lexically_relative(folder).generic_string()] = std::move(contents);
    }
    return files;
}

void writeFile(const fs::path& path, ByteView contents) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(contents.data()), std::streamsize(contents.size()));
    // Closing flushes what is still buffered, so the check has to come after it to notice a full
    // disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeFolder(const fs::path& folder, const Files& files) {
    for (const auto& [path, contents] : files) writeFile(folder / path, contents);
}

}  // namespace mkdisc
