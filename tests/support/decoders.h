#pragma once
// Both decoders behind one small interface, for tests that check output by
// reading it back: zbar and zxing-cpp, each returning the raw bytes of every
// QR symbol it finds.
//
//   EXPECT_TRUE(decoders::both_read_bmp(bmp, utf8_text));
//   EXPECT_TRUE(decoders::reads(decoders::decoder::zxing, image, utf8_text));
//   for (decoders::decoder d : decoders::both) EXPECT_EQ(decoders::read(d, image), ...);

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/gray_image.h"

namespace decoders {

enum class decoder { zbar, zxing };
inline constexpr std::array<decoder, 2> both{decoder::zbar, decoder::zxing};

const char* name(decoder d);

// The bytes of every symbol the decoder finds.
std::vector<std::string> read(decoder d, const gray_image& image);

// Passes when the decoder finds exactly one symbol and its bytes are
// exactly the expected ones; the failure message says what it read. When
// it finds nothing it gets the picture turned a quarter, up to three times:
// zbar's finder search runs along rows and columns and misses now and then
// a valid symbol that it reads once turned. A wrong reading fails at once.
testing::AssertionResult reads(decoder d, const gray_image& image, std::string_view expected);
testing::AssertionResult reads_bmp(decoder d, std::span<const std::uint8_t> bmp, std::string_view expected);

// The same for both decoders on one picture, with both their stories.
// Resolution matters: zbar is quickest at two pixels a module (several times
// slower at three for large versions), while zxing-cpp's detector wants
// three pixels a module for version 40.
testing::AssertionResult both_read(const gray_image& image, std::string_view expected);
testing::AssertionResult both_read_bmp(std::span<const std::uint8_t> bmp, std::string_view expected);
// The same for a picture of module_pixels pixels a module: zbar reads it as
// it is, zxing-cpp enlarged to three pixels a module or more when it has
// fewer.
testing::AssertionResult both_read_enlarging(const gray_image& image, int module_pixels, std::string_view expected);

// The bytes of the one symbol both decoders find, when they read it alike;
// empty when either finds none or several, or they differ.
std::string read_alike(const gray_image& image);

// Bytes as printable text for messages: ASCII as it is, others as \xNN,
// cut after limit bytes.
std::string printable(std::string_view bytes, std::size_t limit = 160);

}  // namespace decoders
