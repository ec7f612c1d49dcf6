// The options record is shared by pointer with the web-page translator: its
// bytes, not only its field names, are the interface.
#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

#include "web/translate_page_options.h"

namespace {

// Sets chosen fields of a record to values whose bytes differ, builds the expected image by hand
// from literal offsets, and compares the two as raw memory. Fields not set keep their defaults, so
// the image must hold those too, and a changed default fails the test as surely as a moved field.
TEST(TranslatePageOptionsTest, FieldsLandOnTheRecordsByteOffsets) {
    TranslatePageOptions options;
    options.frameLevel = 0x0102;
    options.frameIndex = -1;
    options.session = 0x1234;
    options.sourceLanguage = 9;
    options.targetLanguage = 10;
    options.nonInteractive = 0x01020304;
    std::strcpy(options.targetPath, "/tmp/out.htm");
    std::strcpy(options.frameLocalAddresses[0], "file:///a");
    std::strcpy(options.frameAddresses[0], "http://b/");

    std::array<unsigned char, sizeof(TranslatePageOptions)> expected{};
    const auto put16 = [&](std::size_t at, std::uint16_t value) {
        expected[at] = static_cast<unsigned char>(value & 0xFF);
        expected[at + 1] = static_cast<unsigned char>(value >> 8);
    };
    put16(0, 0x0102);
    // The -1 of frameIndex as its 16-bit two's complement pattern.
    put16(2, 0xFFFF);
    put16(4, 1);  // framesEnabled
    put16(6, 3);  // maxLevel
    put16(8, 10); // maxIndex
    put16(10, 0x1234);
    put16(12, 9);
    put16(14, 10);
    put16(16, 5); // browserKind until the program sets it
    // The bytes of 0x01020304, lowest first.
    const unsigned char interactive[] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(&expected[24], interactive, 4);
    std::memcpy(&expected[28], "/tmp/out.htm", 12);
    std::memcpy(&expected[288], "file:///a", 9);
    std::memcpy(&expected[8088], "http://b/", 9);

    unsigned char actual[sizeof(TranslatePageOptions)];
    std::memcpy(actual, &options, sizeof actual);
    // These 16-byte windows only serve to name the offset that went wrong; the comparison after
    // the loop covers the whole record, including the zeros between and after the texts.
    for (const std::size_t offset : {0u, 10u, 24u, 28u, 288u, 8088u}) {
        EXPECT_EQ(std::memcmp(actual + offset, &expected[offset], 16), 0) << "offset " << offset;
    }
    EXPECT_EQ(std::memcmp(actual, expected.data(), sizeof actual), 0);
}

} // namespace
