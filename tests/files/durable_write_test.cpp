#include "files/durable_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/system_file.h"
#include "scratch_folder.h"

namespace orvanta::files {
namespace {

mode_t ModeOf(const std::string& path) {
    struct stat s {};
    ::stat(path.c_str(), &s);
    return s.st_mode & 07777;
}

TEST(DurableWrite, WritesNewFilesAndReplacesOldOnes) {
    TScratchFolder folder;
    const std::string path = folder / "зона.txt";
    ASSERT_TRUE(WriteFileDurably(path, "первая\n").Ok());
    EXPECT_EQ(Contents(path), "первая\n");
    const mode_t umaskNow = ::umask(022);
    ::umask(umaskNow);
    EXPECT_EQ(ModeOf(path), 0666 & ~umaskNow);

    // A replaced file keeps its permissions; nothing else is left beside it.
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(WriteFileDurably(path, "вторая, длиннее первой\n").Ok());
    EXPECT_EQ(Contents(path), "вторая, длиннее первой\n");
    EXPECT_EQ(ModeOf(path), 0600u);
    ASSERT_TRUE(WriteFileDurably(path, "").Ok());
    EXPECT_EQ(Contents(path), "");
    EXPECT_EQ(Names(folder / ""), std::set<std::string>{"зона.txt"});
}

TEST(DurableWrite, FollowsLinksToTheFileTheyName) {
    TScratchFolder folder;
    Put(folder / "target", "old");
    ASSERT_EQ(::symlink((folder / "target").c_str(), (folder / "link").c_str()), 0);
    ASSERT_TRUE(WriteFileDurably(folder / "link", "new").Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(Contents(folder / "target"), "new");
}

TEST(DurableWrite, RefusalsLeaveEverythingAsItWas) {
    TScratchFolder folder;
    std::filesystem::create_directory(folder / "папка");
    Put(folder / "file", "old");
    struct Case {
        std::string path;
        TFileProblem problem;
    };
    const Case cases[] = {
        {folder / "папка", TFileProblem::Folder},
        {folder / "нет папки/zone.txt", TFileProblem::Missing},
        {folder / "file/zone.txt", TFileProblem::Missing},
        {"/dev/full", TFileProblem::NoSpace},  // a device, written in place
    };
    for (const Case& c : cases) EXPECT_EQ(WriteFileDurably(c.path, "new").problem, c.problem) << c.path;
    EXPECT_EQ(Names(folder / ""), (std::set<std::string>{"file", "папка"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "папка"));
    EXPECT_EQ(Contents(folder / "file"), "old");
}

TEST(DurableWrite, DevicesAreWrittenInPlace) { EXPECT_TRUE(WriteFileDurably("/dev/null", "discarded").Ok()); }

// Writes zeros into `path` until the file system is full.
void FillUp(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, '\0');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial page too.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

TEST(DurableWrite, AFullFileSystemKeepsTheOldFile) {
    TScratchFolder folder;
    if (!folder.MountTmpfs(64)) GTEST_SKIP() << "this user may not mount a file system";
    const std::string zone = folder.Mount() + "/zone.txt";
    const std::string fresh = folder.Mount() + "/новая.txt";
    Put(zone, "the old zone\n");
    FillUp(folder.Mount() + "/filler");

    const std::string newExport(20000, 'e');
    EXPECT_EQ(WriteFileDurably(zone, newExport).problem, TFileProblem::NoSpace);
    EXPECT_EQ(Contents(zone), "the old zone\n");
    EXPECT_EQ(WriteFileDurably(fresh, newExport).problem, TFileProblem::NoSpace);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(Names(folder.Mount()), (std::set<std::string>{"filler", "zone.txt"}));

    // With room again the same write goes through.
    std::filesystem::remove(folder.Mount() + "/filler");
    EXPECT_TRUE(WriteFileDurably(zone, newExport).Ok());
    EXPECT_EQ(Contents(zone), newExport);
}

TEST(DurableWrite, AReadOnlyFileSystemKeepsTheOldFile) {
    TScratchFolder folder;
    if (!folder.MountTmpfs(64)) GTEST_SKIP() << "this user may not mount a file system";
    const std::string zone = folder.Mount() + "/zone.txt";
    Put(zone, "the old zone\n");
    ASSERT_TRUE(folder.RemountReadOnly());
    const TFileStatus status = WriteFileDurably(zone, "new");
    EXPECT_EQ(status.problem, TFileProblem::NoPermission);
    EXPECT_EQ(status.systemError, EROFS);
    EXPECT_EQ(Contents(zone), "the old zone\n");
    EXPECT_EQ(Names(folder.Mount()), std::set<std::string>{"zone.txt"});
}

TEST(DurableWrite, TemporaryFilesLieBesideTheTargetUnderAShortName) {
    struct Case {
        std::string target;
        std::string temporary;
    };
    const std::string longName = std::string(63, 'a') + "жж";  // the cut falls inside the first "ж"
    const Case cases[] = {
        {"zone.txt", ".zone.txt.00000000000000ff.tmp"},
        {"/tmp/зона.txt", "/tmp/.зона.txt.00000000000000ff.tmp"},
        {"a/b/" + longName, "a/b/." + std::string(63, 'a') + ".00000000000000ff.tmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(system::TemporaryPathBeside(c.target, 0xff), c.temporary);
}

}  // namespace
}  // namespace orvanta::files
