/*
 * Converts a picture between the movie's form and JPEG. split() parts the headers from the scan,
 * and convert() copies both, adding or dropping the byte after each 0xFF, then writes a new end
 * marker. Padding behind the old marker is lost.
 */
#include "platform/console/thp_picture.h"

#include <optional>

namespace {

constexpr std::uint16_t kStartOfImage = 0xFFD8;
constexpr std::uint16_t kEndOfImage = 0xFFD9;
constexpr std::uint16_t kStartOfScan = 0xFFDA;

struct Picture {
    ByteView headers;
    ByteView scan;
};

// The scan may hold anything, so its end is the last end marker, behind which there is only padding.
std::optional<Picture> split(ByteView data) {
    ByteReader in(data);
    if (in.u16() != kStartOfImage) return {};
    for (std::uint16_t marker = 0; in.ok() && marker != kStartOfScan;) {
        marker = in.u16();
        // A segment's length counts its own two bytes, so a length of 17 leaves 15 to skip. The
        // scan's own header is skipped too, and stays with `headers`.
        in.skip(std::size_t{in.u16()} - 2);
    }
    const std::size_t start = in.position();
    for (std::size_t end = data.size(); in.ok() && end >= start + 2; --end) {
        if (ByteReader(data.subspan(end - 2)).u16() == kEndOfImage) {
            return Picture{data.first(start), data.subspan(start, end - 2 - start)};
        }
    }
    return {};
}

Bytes convert(ByteView data, bool stuff) {
    const auto picture = split(data);
    if (!picture) return {};
    ByteWriter out;
    out.bytes(picture->headers);
    for (std::size_t i = 0; i < picture->scan.size(); ++i) {
        out.u8(picture->scan[i]);
        if (picture->scan[i] != 0xFF) continue;
        if (stuff) {
            out.u8(0);
        } else {
            // Steps over the stuffed byte without copying it.
            ++i;
        }
    }
    out.u16(kEndOfImage);
    return out.take();
}

}  // namespace

Bytes thpPictureToJpeg(ByteView picture) { return convert(picture, true); }
Bytes jpegToThpPicture(ByteView jpeg) { return convert(jpeg, false); }
