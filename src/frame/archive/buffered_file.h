// Files outside the archive, read through a cache: loose files of the disc in mode "r", and files on the development
// host in every other mode of the standard library. The functions mean what their standard namesakes do.
#pragma once

#include <cstddef>
#include <string_view>

struct BufferedFile;

BufferedFile* dlFopen(std::string_view path, std::string_view mode);
int dlFclose(BufferedFile* file);  // null is ignored
bool dlFexist(std::string_view path);

std::size_t dlFread(void* buffer, std::size_t size, std::size_t count, BufferedFile* file);
char* dlFgets(char* buffer, int length, BufferedFile* file);  // drops a "\r" before the "\n"

// -1, with the position kept, for a place outside the file.
int dlFseek(BufferedFile* file, long offset, int origin);
int dlFtell(const BufferedFile* file);
bool dlFeof(const BufferedFile* file);

// Host files only. The first two return the bytes written.
std::size_t dlFwrite(const void* source, std::size_t size, std::size_t count, BufferedFile* file);
std::size_t dlFputs(std::string_view text, BufferedFile* file);
int dlFflush(BufferedFile* file);

// Ends the connection to the host, if an open has started one.
void dlDisconnectHost();
