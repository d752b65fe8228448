/*
 * Pins down number parsing, truncation and the archive's text lengths where input is malformed,
 * out of range or just at the border between two forms.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/Archive.h"
#include "base/Numbers.h"
#include "support/Hex.h"

namespace sonavel::test {
namespace {

TEST(Numbers, TruncateCutsTowardZeroAndSaturates) {
    EXPECT_EQ(Truncate(-14.9), -14);
    // A plain cast of a double outside the range of int is undefined in C++, hence the saturation,
    // and 0 for NaN.
    EXPECT_EQ(Truncate(1e300), INT_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Numbers, OnlyALeadingDecimalNumberCounts) {
    const std::pair<const char*, double> cases[] = {
        {"12.5ms", 12.5}, {" +3", 3}, {"-.5", -0.5}, {"1e2", 100}, {"1,5", 1},          {"", 0},      {"nan", 0},
        {"inf", 0},       {"--4", 0}, {"0x10", 0},   {"2e", 2},    {"1e999", INFINITY}, {"1e-999", 0}};
    // Reading stops at the first character that does not fit: "0x10" gives 0, and "2e" gives 2, as
    // an exponent needs digits.
    for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text), number) << text;
    EXPECT_EQ(LeadingInteger("12.7"), 12);
    EXPECT_EQ(LeadingInteger("-99999999999"), INT_MIN);
}

TEST(Archive, TextLengthsTakeOneThreeOrSevenBytes) {
    // 65533 is the last length with two bytes after FF. From 65534 on, FF FF FF is followed by
    // four bytes, low byte first.
    const std::pair<std::size_t, std::string> cases[] = {
        {254, "FE"}, {255, "FF FF 00"}, {65533, "FF FD FF"}, {65534, "FF FF FF FE FF 00 00"}};
    for (const auto& [length, prefix] : cases) {
        std::string text(length, 'x');
        CArchive out;
        out.Text(text);
        EXPECT_EQ(HexAt(out.GetStored(), 0, out.GetStored().size() - length), prefix);

        std::string loaded;
        CArchive(out.GetStored()).Text(loaded);
        EXPECT_EQ(loaded, text);
    }
}

TEST(Archive, RefusesATextLongerThanWhatIsLeft) {
    // Announces 0xFFFFFFFF bytes of text where a single one follows.
    const Bytes file = FromHex("FF FF FF FF FF FF FF 41");
    std::string text;
    EXPECT_THROW(CArchive(file).Text(text), ArchiveError);
}

}  // namespace
}  // namespace sonavel::test
