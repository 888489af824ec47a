// The disc archive: every data file lies in "data.hff", listed in "data.toc". A file is read whole when it is opened,
// and at most 8 are open at a time. Paths use "/" and match without regard to case. The engine reads through the same
// functions, which are installed as its file interface when it opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/bytes.h"

struct RwFile;

// Registers the engine plug-in that mounts the archive when the engine opens.
bool DolphinInstallFileSystem();

// The plug-in's two halves. Opening fails, with a line on standard error, when the disc has no sound archive; and
// with one more that names the disc's folder when there is no directory at all, for then it is no game disc.
bool _rwDolphinFSOpen();
void _rwDolphinFSClose();

// Null for a missing, empty or unreadable file, or for a mode that does not begin with "r".
RwFile* hffFopen(std::string_view path, std::string_view mode);
int hffFclose(RwFile* file);

// Returns the whole items read.
std::size_t hffFread(void* buffer, std::size_t size, std::size_t count, RwFile* file);

// One line with its "\n" (a "\r" before it is dropped), or as much as fits. Null at the end of the file.
char* hffFgets(char* buffer, int length, RwFile* file);

// SEEK_SET, SEEK_CUR or SEEK_END. The position stays within the file.
int hffFseek(RwFile* file, long offset, int origin);
long hffFtell(RwFile* file);
bool hffFeof(RwFile* file);

bool hffFexist(std::string_view path);

// Where a file lies in the archive; both 0 when it is not listed.
bool hffFindName(std::string_view path, int& size, int& offset);

// Opens, reads and closes. Nothing, and a line on standard error, when the file cannot be opened.
std::optional<Bytes> readArchiveFile(std::string_view path);

// The loading bar's hook. While it is set, reads add their bytes to fileTotalSize and call it at most every 50 ms.
inline void (*fileCallback)() = nullptr;
inline int fileTotalSize = 0;
