/*
 * Checks that ByteWriter puts the most significant byte first, that ByteReader gets the values
 * back, and that a failed read is remembered even after seek().
 */
#include "platform/bytes.h"

#include <gtest/gtest.h>

TEST(Bytes, FieldsAreBigEndian) {
    ByteWriter out;
    out.u32(0x01020304);
    out.i16(-2);
    out.f32(1.0f);
    out.text("ab", 3);
    out.align(4);
    // 4 + 2 + 4 + 3 bytes make 13, so align(4) pads with zeros to 16.
    EXPECT_EQ(out.data(), (Bytes{1, 2, 3, 4, 0xFF, 0xFE, 0x3F, 0x80, 0, 0, 'a', 'b', 0, 0, 0, 0}));

    ByteReader in(out.data());
    EXPECT_EQ(in.u32(), 0x01020304u);
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.f32(), 1.0f);
    EXPECT_TRUE(in.ok());
}

TEST(Bytes, ReadingPastTheEndGivesZeroAndStaysFailed) {
    const Bytes data{1, 2, 3};
    ByteReader in(data);
    EXPECT_EQ(in.u32(), 0u);
    in.seek(0);
    EXPECT_EQ(in.u8(), 0);
    EXPECT_FALSE(in.ok());
}
