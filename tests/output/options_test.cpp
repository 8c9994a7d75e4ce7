// Sizes, resolutions and colours as the output library reads them, and the
// contrast it asks for, at its edges.

#include <gtest/gtest.h>

#include "output/colour.h"
#include "output/error.h"
#include "output/image_options.h"
#include "output/physical_size.h"
#include "wording/say.h"

namespace {

// A single number with mm means a square; the x and the unit may be in either case. Pixels need
// both sides as whole numbers from 1 to 16384, so "1.5x2" and "16385x1" are refused, while
// millimetres may be fractional and "12." is accepted, but ".5" is not.
TEST(Sizes, PixelsOrMillimetres) {
  struct accepted {
    std::string text;
    double width, height;
    bool millimetres;
  };
  for (const accepted& a : {accepted{"500x500", 500, 500, false}, accepted{"1X16384", 1, 16384, false},
                            accepted{"30mm", 30, 30, true}, accepted{"30x40MM", 30, 40, true},
                            accepted{"25.4mm", 25.4, 25.4, true}, accepted{"0.5x12.mm", 0.5, 12, true}}) {
    const output::size_request s = output::parse_size(a.text);
    EXPECT_EQ(s.width, a.width) << a.text;
    EXPECT_EQ(s.height, a.height) << a.text;
    EXPECT_EQ(s.millimetres, a.millimetres) << a.text;
  }
  for (const std::string refused :
       {"500", "x500", "500x", "1.5x2", "0x10", "16385x1", "30 mm", "30cm", "mm", ".5mm", "30mmx4", "1e3mm", "+3mm"})
    EXPECT_THROW(output::parse_size(refused), output::option_error) << refused;
}

// Pixels are mm / 25.4 * dpi rounded to nearest: 30 mm at 300 dpi is 354.33, giving 354. Too large
// a side returns largest_size + 1, while whole_pixels keeps the real count. resolve at 600 dpi
// turns 30 by 40 mm into 708.66 and 944.88, so 709 by 945, and mm_text shows two decimals with
// trailing zeros dropped.
TEST(Sizes, MillimetresRoundToTheNearestPixel) {
  EXPECT_EQ(output::pixels_from_mm(25.4, 300), 300);
  EXPECT_EQ(output::pixels_from_mm(30, 300), 354);  // 354.33
  EXPECT_EQ(output::pixels_from_mm(30, 96), 113);   // 113.39
  EXPECT_EQ(output::pixels_from_mm(0.15, 96), 1);   // 0.567
  // Too many for a side: the side says so, the count stays for the message.
  EXPECT_EQ(output::whole_pixels(2000, 300), 23622);  // 23622.05
  EXPECT_EQ(output::pixels_from_mm(2000, 300), output::largest_size + 1);
  EXPECT_NEAR(output::mm_from_pixels(354, 300), 29.972, 1e-9);
  const output::pixel_size p = output::resolve({30, 40, true}, 600);
  EXPECT_EQ(p.width, 709);
  EXPECT_EQ(p.height, 945);
  EXPECT_EQ(output::mm_text(29.972), "29.97");
  EXPECT_EQ(output::mm_text(30.0), "30");
  EXPECT_EQ(output::mm_text(0.339, 2), "0.34");
}

// Only plain digits from 1 to 9600 pass; eleven nines, which would not fit in an int, are refused
// rather than wrapped.
TEST(Resolution, WholeDotsPerInch) {
  EXPECT_EQ(output::parse_dpi("1"), 1);
  EXPECT_EQ(output::parse_dpi("9600"), 9600);
  for (const std::string refused : {"0", "9601", "", "300dpi", "-300", "72.5", "99999999999"})
    EXPECT_THROW(output::parse_dpi(refused), output::option_error) << refused;
}

// Unlike the other parsers, parse_colour returns nullopt instead of throwing; exactly six hex
// digits in either case are needed, so the three-digit form is refused. hex_text writes uppercase
// with zero padding.
TEST(Colours, HexWithOrWithoutTheHash) {
  EXPECT_EQ(output::parse_colour("#1a237E"), (output::colour{0x1A, 0x23, 0x7E}));
  EXPECT_EQ(output::parse_colour("FFFFFF"), output::white);
  for (const std::string refused : {"12345", "#1234567", "GGGGGG", "", "#", "fff"})
    EXPECT_EQ(output::parse_colour(refused), std::nullopt) << refused;
  EXPECT_EQ(output::hex_text({0x0A, 0xBC, 0xDE}), "0ABCDE");
}

// Symbol contrast is the light colour's luminance less the dark one's:
// black on AAAAAA is 40%, just enough; on A9A9A9 it is 39%.
TEST(Colours, ContrastAtItsEdge) {
  // Turns any finding into its English wording, or an empty string when the pair passes.
  const auto problem = [](output::colour dark, output::colour light) {
    const std::optional<findings::finding> found = output::contrast_problem(dark, light);
    return found ? wording::english(*found) : std::string();
  };
  EXPECT_EQ(problem(output::black, output::white), "");
  EXPECT_EQ(problem(output::black, {0xAA, 0xAA, 0xAA}), "");
  EXPECT_EQ(problem({0x1A, 0x23, 0x7E}, {0xFF, 0xF8, 0xE1}), "");
  EXPECT_EQ(problem(output::black, {0xA9, 0xA9, 0xA9}),
            "the dark colour 000000 on the light colour A9A9A9 has too little contrast: their luminances differ by "
            "39%, and at least 40% is needed (symbol contrast grade C of ISO/IEC 15415; below it many phone readers "
            "fail)");
  EXPECT_NE(problem({0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}), "") << "no contrast at all";
  // With the colours swapped, the message is about an inverted code, not about contrast.
  EXPECT_EQ(problem(output::white, output::black),
            "the dark colour FFFFFF is lighter than the light colour 000000: many phone readers cannot read an "
            "inverted code (light modules on dark)");
  // Yellow on white looks like a colour, and is nearly invisible to a camera.
  EXPECT_NE(problem({0xFF, 0xD7, 0x00}, output::white), "");
}

// Whole numbers from 0 to 20 only; a leading plus sign and fractions are refused.
TEST(QuietZone, WholeModulesUpToTwenty) {
  EXPECT_EQ(output::parse_quiet_zone("0"), 0);
  EXPECT_EQ(output::parse_quiet_zone("20"), 20);
  for (const std::string refused : {"21", "-1", "", "2.5", "two", "+2"})
    EXPECT_THROW(output::parse_quiet_zone(refused), output::option_error) << refused;
}

}  // namespace
