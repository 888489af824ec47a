// Every binary file is read and written through these two: field by field, big-endian, bounds-checked.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A read or seek past the end gives zeros and clears ok() for good, so a parser may check once, at its end.
class ByteReader {
public:
    explicit ByteReader(ByteView data) : data_(data) {}

    bool ok() const { return ok_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }

    void seek(std::size_t position) {
        ok_ = ok_ && position <= data_.size();
        position_ = ok_ ? position : data_.size();
    }
    void skip(std::size_t count) { bytes(count); }

    // The next `count` bytes, or none at all.
    ByteView bytes(std::size_t count) {
        if (count > remaining()) {
            ok_ = false;
            position_ = data_.size();
            return {};
        }
        position_ += count;
        return data_.subspan(position_ - count, count);
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return number(4); }
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }

private:
    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : bytes(size)) value = value << 8 | byte;
        return value;
    }

    ByteView data_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    std::size_t size() const { return data_.size(); }
    const Bytes& data() const { return data_; }
    Bytes take() { return std::move(data_); }

    void u8(std::uint8_t value) { data_.push_back(value); }
    void u16(std::uint16_t value) { number(value, 2); }
    void u32(std::uint32_t value) { number(value, 4); }
    void i8(std::int8_t value) { u8(static_cast<std::uint8_t>(value)); }
    void i16(std::int16_t value) { u16(static_cast<std::uint16_t>(value)); }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

    void bytes(ByteView bytes) {
        for (const std::uint8_t byte : bytes) u8(byte);
    }
    void zeros(std::size_t count) { data_.resize(size() + count); }

    // A field of exactly `width` bytes: the text, cut or filled up with zeros.
    void text(std::string_view text, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) u8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    }

    // Zeros up to the next multiple of `alignment`.
    void align(std::size_t alignment) { zeros((alignment - size() % alignment) % alignment); }

    // Fills in a word written earlier, such as a size that was not yet known.
    void patchU32(std::size_t position, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) data_.at(position + i) = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }

private:
    void number(std::uint32_t value, int size) {
        while (size-- > 0) u8(static_cast<std::uint8_t>(value >> (8 * size)));
    }

    Bytes data_;
};
