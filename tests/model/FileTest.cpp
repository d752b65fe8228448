/*
 * Checks the two binary formats that a COrva48Doc writes, one through Serialize and one through
 * SerializeBank. The tests take the bytes of a new document, patch or damage them at known
 * offsets, load them through a CArchive and save again. They pin the layout, the byte-for-byte
 * round trip, the refusal of values out of range, and the rule that a refused load leaves the
 * document as it was. The offsets hold only while names keep the lengths they have in a new
 * document.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/Orva48Doc.h"
#include "support/Hex.h"

namespace sonavel::test {
namespace {

using Format = void (COrva48Doc::*)(CArchive&);
constexpr Format kProgramFile = &COrva48Doc::Serialize;
constexpr Format kBankFile = &COrva48Doc::SerializeBank;

// Places in a new document's files.
constexpr int kInputA = 11;
// The channel's own fields take 21 bytes with its one-letter name, then 33 filters of 44 bytes
// follow. Output 1 therefore starts at 11 + 4 * 1473 = 5903.
constexpr int kInputABand = kInputA + 21;
constexpr int kOutput1 = kInputA + 4 * (21 + 33 * 44);
constexpr int kOutput1Band = kOutput1 + 47;
// The low-pass block follows the high-pass, so an output takes 47 + 8 * 44 = 399 bytes, and 5903 +
// 8 * 399 gives the file's 9095.
constexpr int kOutput1HighPass = kOutput1Band + 6 * 44;
constexpr int kBankInputA = 1;
// A new record is 1 + 4 * 83 + 8 * 73 = 917 bytes, and 30 of them make 27510.
constexpr int kBankOutput1 = 1 + 4 * 83;

Bytes Save(COrva48Doc& document, Format format) {
    CArchive archive;
    (document.*format)(archive);
    return archive.GetStored();
}

// Turns ArchiveError alone into false. Another exception escapes and fails the test, so it can't
// pass for a refusal.
bool Load(COrva48Doc& document, Format format, const Bytes& file) {
    try {
        CArchive archive(file);
        (document.*format)(archive);
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

Bytes NewFile(Format format) {
    COrva48Doc document;
    return Save(document, format);
}

struct Patch {
    const char* what;
    Format format;
    int offset;
    std::string hex;

    Bytes File() const {
        Bytes file = NewFile(format);
        Put(file, offset, hex);
        return file;
    }
};

TEST(Files, AProgramFileHasThisLayout) {
    const Bytes file = NewFile(kProgramFile);
    EXPECT_EQ(file.size(), 9095U);
    EXPECT_EQ(HexAt(file, 0, 32),
              "0A 4E 65 77 50 72 6F 67 72 61 6D "
              "01 41 01 00 00 00 00 00 90 01 00 00 00 00 00 00 00 78 00 08 00");
    EXPECT_EQ(HexAt(file, kOutput1, 47),
              "01 31 00 00 00 00 09 01 90 01 00 00 00 01 00 00 00 00 06 00 00 00 00 90 01 00 00 00 00 "
              "14 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 00");
    EXPECT_EQ(HexAt(file, kOutput1HighPass + 44, 44),
              "04 00 00 00 30 75 00 00 30 75 00 00 00 00 00 00 00 00 00 00 01 00 00 00 "
              "9A 99 99 99 99 99 A9 3F 02 00 00 00 00 00 00 00 07 00 00 00");
}

TEST(Files, ABankFileHasThisLayout) {
    const Bytes file = NewFile(kBankFile);
    EXPECT_EQ(file.size(), 27510U);
    EXPECT_EQ(HexAt(file, kBankInputA + 62, 21), "2C 01 01 01 00 00 90 01 00 00 0A 00 02 00 30 75 02 00 78 00 00");
    EXPECT_EQ(HexAt(file, kBankOutput1 + 40, 33),
              "2C 01 E8 03 00 00 00 00 01 01 00 00 90 01 01 00 14 00 02 00 20 4E 02 00 50 00 00 00 14 00 00 00 00");
}

TEST(Files, WhateverExistingFilesMayHoldSurvivesByteForByte) {
    // Numbers are little-endian, and some rows sit on the last accepted value: gain 30 02 is 560
    // and delay F9 CC is 52473. The bandwidth row is the next double above 3.0, which must come
    // back unrounded.
    const Patch patches[] = {
        {"name bytes", kProgramFile, 1, "00 FF 25 73"},
        {"gain of a small model", kProgramFile, kInputA + 8, "30 02"},
        {"unit bytes and gate", kProgramFile, kInputA + 12, "07 CD CD CD CD FF 09"},
        {"crossover slope in a graphic band", kProgramFile, kInputABand + 8 * 44 + 36, "03"},
        {"reserved value", kProgramFile, kOutput1 + 2, "CD CD CD CD"},
        {"clip limit and ratio", kProgramFile, kOutput1 + 29, "FF 00 00 00 C8"},
        {"a shade above 3 octaves", kProgramFile, kOutput1Band + 24, "01 00 00 00 00 00 08 40"},
        {"a sweep under way", kProgramFile, kOutput1HighPass + 4, "E8 03"},
        {"input crossover", kBankFile, kBankInputA + 72, "CD CD CD CD CD CD CD CD"},
        {"longest delay", kBankFile, kBankOutput1 + 50, "F9 CC"},
        {"threshold and raw compressor bytes", kBankFile, kBankOutput1 + 64, "F4 01 6A 05 CD CD CD CD"},
    };
    for (const Patch& patch : patches) {
        COrva48Doc document;
        document.GetProgram().SetModel(ModelKind::Model2x4);
        Bytes file = patch.File();
        // A surplus byte must not stop the load, nor appear in the saved file.
        file.push_back(0x55);
        EXPECT_TRUE(Load(document, patch.format, file)) << patch.what;
        EXPECT_TRUE(Save(document, patch.format) == patch.File()) << patch.what;
    }
}

TEST(Files, ImpossibleValuesAreRefused) {
    // Some rows go one past a limit, such as delay 52474 and clip limit 256. The two-byte patches
    // inside a band replace the top of a double: F8 7F makes the gain a NaN, and 59 40 makes the
    // bandwidth at least 100.
    const Patch patches[] = {
        {"on", kProgramFile, kInputA + 2, "02"},
        {"delay", kProgramFile, kInputA + 4, "FA CC"},
        {"gain", kProgramFile, kInputA + 8, "31 02"},
        {"parameter index", kProgramFile, kInputA + 19, "06"},
        {"channel index", kProgramFile, kOutput1 + 46, "01"},
        {"clip limit", kProgramFile, kOutput1 + 29, "00 01"},
        {"ratio", kProgramFile, kOutput1 + 33, "FF FF FF FF"},
        {"mode", kProgramFile, kOutput1 + 37, "00 01"},
        {"automatic", kProgramFile, kOutput1 + 41, "00 00 01"},
        {"shelf in a graphic band", kProgramFile, kInputABand, "01"},
        {"high-pass in a band", kProgramFile, kOutput1Band, "03"},
        {"band in a high-pass", kProgramFile, kOutput1HighPass, "00"},
        {"sent frequency", kProgramFile, kOutput1HighPass + 8, "00"},
        {"gain not a number", kProgramFile, kOutput1Band + 18, "F8 7F"},
        {"bandwidth", kProgramFile, kOutput1Band + 30, "59 40"},
        {"block id", kProgramFile, kOutput1Band + 40, "01"},
        {"band word", kBankFile, kBankInputA, "2D 01"},
        {"last high-pass", kBankFile, 27510 - 17, "00 00"},
    };
    for (const Patch& patch : patches) {
        COrva48Doc document;
        EXPECT_FALSE(Load(document, patch.format, patch.File())) << patch.what;
    }
    COrva48Doc document;
    // These 40000 zeros outlast the 27510 bytes of a bank, so the refusal can't come from data
    // running out.
    EXPECT_FALSE(Load(document, kBankFile, Bytes(40000)));
}

TEST(Files, ALoadCutsLongNamesPlacesHandlesAndRaisesNoFlag) {
    Bytes file = NewFile(kProgramFile);
    // Patched before the insertion below, which moves everything after the name nine bytes on.
    Put(file, kInputABand + 12, "00 00 00 00 00 00 24 40 00");  // +10 dB
    file[kInputA] = 10;
    file.insert(file.begin() + kInputA + 2, 9, 'x');

    COrva48Doc document;
    CAudio_Data& program = document.GetProgram();
    program.SetGraphRect({35, 10, 635, 250});
    program.ClearChangeFlags();
    const CFilter& band = program.GetInput(0).GetFilter(0);
    ASSERT_TRUE(Load(document, kProgramFile, file));
    EXPECT_EQ(program.GetInput(0).GetName(), "Axxxxxxx");
    // The graph spans 60 dB in 240 pixels, with +20 dB at its top edge, 10. At 4 pixels a dB, 0 dB
    // lies at 90 and +10 dB at 50.
    EXPECT_EQ(band.GetHandles().main.rect.Centre().y, 50);
    EXPECT_EQ(program.GetNextChangeFrame().GetBytes()[1], 0xA2);
}

void ExpectUsable(CAudio_Data& program) {
    program.SetGraphRect({35, 10, 635, 250});
    for (int i = 0; i < kInputCount; ++i) {
        EXPECT_FALSE(program.GetInput(i).GetGateText().empty());
        // A header of 9 bytes, a payload of 96 and 2 closing bytes make 107; an output's payload
        // of 80 makes 91.
        EXPECT_EQ(program.BuildInputBlockFrame(0, i).GetLength(), 107);
    }
    for (int i = 0; i < kOutputCount; ++i) {
        CAudio_OutData& output = program.GetOutput(i);
        EXPECT_EQ((output.GetClipLimitText() + output.GetRatioText()).empty(), !output.IsCompressor());
        EXPECT_EQ(program.BuildOutputBlockFrame(0, i).GetLength(), 91);
        for (CFilter& filter : output.GetEQ().GetFilters()) {
            EXPECT_FALSE(filter.GetQText().empty());
            filter.StepSent(true);
        }
    }
    // A sweep takes several frames, so the bound catches a damaged frequency that would keep the
    // scan from ending.
    int frames = 0;
    while (program.GetNextChangeFrame().GetBytes()[1] == 0xA1) ASSERT_LT(++frames, 500);
}

TEST(Files, ADamagedFileEitherChangesNothingOrGivesAUsableProgram) {
    std::mt19937 random(2026);
    for (const Format format : {kProgramFile, kBankFile}) {
        const Bytes intact = NewFile(format);
        int loaded = 0;
        for (int round = 0; round < 300; ++round) {
            Bytes file = intact;
            const bool truncated = round % 5 == 0;
            if (truncated) file.resize(random() % file.size());
            // Drawn from the intact size even after truncation, so that place / 917 below stays
            // within the 30 records.
            const std::size_t place = random() % intact.size();
            if (place < file.size()) file[place] = static_cast<std::uint8_t>(random());

            COrva48Doc document;
            document.GetProgram().SetModel(ModelKind{round % 3 + 1});
            // Names unlike a new document's make a half-done load or a reset show in the
            // comparison.
            document.GetProgram().SetName("Mine");
            document.GetBank()[0].name = "Mine";
            const Bytes before = Save(document, format);
            if (!Load(document, format, file)) {
                ASSERT_TRUE(Save(document, format) == before) << round;
                continue;
            }
            ++loaded;
            EXPECT_FALSE(truncated) << round;
            // ExpectUsable sees only the program, so the record with the damaged byte is loaded
            // into it; byte 2000 lies in record 2.
            if (format == kBankFile) document.GetProgram().LoadFromBankRecord(document.GetBank()[place / 917]);
            ExpectUsable(document.GetProgram());
        }
        // Both outcomes must occur often enough to be tested. The 60 truncated rounds must not
        // load, which leaves 240 that could.
        EXPECT_GT(loaded, 20);
        EXPECT_LT(loaded, 200);
    }
}

}  // namespace
}  // namespace sonavel::test
