#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/FullDisk.h"

namespace sonavel::test {
namespace {

TEST(SafeSaving, AFullDiskLeavesTheOldFileAndNothingElse) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("venue.dia31");
    ASSERT_TRUE(WriteFileSafely(path, Bytes{1, 2, 3}));

    // The sizes of a program file, which fits Qt's write buffer, and of a bank, which does not.
    for (const std::size_t size : {9095, 27510}) {
        const bool written = [&] {
            const FullDisk full;
            return WriteFileSafely(path, Bytes(size));
        }();
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadWholeFile(path), (Bytes{1, 2, 3}));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(SafeSaving, WhatIsNotAFileIsNotReplacedByOne) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(path.toLocal8Bit(), 0600), 0);
    EXPECT_FALSE(WriteFileSafely(path, Bytes{1}));
    EXPECT_FALSE(QFileInfo(path).isFile());
}

}  // namespace
}  // namespace sonavel::test
