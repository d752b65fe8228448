#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>

namespace sonavel::test {
namespace {

TEST(SafeSaving, AFullDiskLeavesTheOldFileAndNothingElse) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("venue.dia31");
    ASSERT_TRUE(WriteFileSafely(path, Bytes{1, 2, 3}));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The sizes of a program file, which fits Qt's write buffer, and of a bank, which does not.
    for (const std::size_t size : {9095, 27510}) {
        const rlimit full{4096, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool written = WriteFileSafely(path, Bytes(size));
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_FALSE(written);
        EXPECT_EQ(ReadWholeFile(path), (Bytes{1, 2, 3}));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

}  // namespace
}  // namespace sonavel::test
