#include "files/input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "files/system_file.h"
#include "scratch_folder.h"

namespace orvanta::files {
namespace {

TEST(InputFile, ReadsRegularFilesAndRefusesEverythingElse) {
    TScratchFolder folder;
    Put(folder / "плотность.txt", "строка 1\nстрока 2\n");
    Put(folder / "empty.txt", "");
    std::filesystem::create_directory(folder / "папка");
    ASSERT_EQ(::mkfifo((folder / "канал").c_str(), 0600), 0);
    ASSERT_EQ(::symlink((folder / "плотность.txt").c_str(), (folder / "link").c_str()), 0);

    struct Case {
        std::string path;
        TFileProblem problem;
        std::string contents;
    };
    const Case cases[] = {
        {folder / "плотность.txt", TFileProblem::None, "строка 1\nстрока 2\n"},
        {folder / "empty.txt", TFileProblem::None, ""},
        {folder / "link", TFileProblem::None, "строка 1\nстрока 2\n"},
        {folder / "нет такого.txt", TFileProblem::Missing, ""},
        {folder / "плотность.txt/x", TFileProblem::Missing, ""},
        {folder / "папка", TFileProblem::Folder, ""},
        {folder / "канал", TFileProblem::NotRegularFile, ""},
        {"/dev/null", TFileProblem::NotRegularFile, ""},
        {"/dev/zero", TFileProblem::NotRegularFile, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "left over";
        // Opened on a thread of its own, so that a refusal that waits fails
        // the test instead of stopping it.
        auto reading = std::async(std::launch::async, [&] { return ReadWholeFile(c.path, 1000, bytes); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Give the FIFO a writer so that the waiting open returns.
            const int writer = ::open(c.path.c_str(), O_RDWR);
            reading.wait();
            if (writer >= 0) ::close(writer);
            ADD_FAILURE() << c.path << ": opening it waits";
            continue;
        }
        const TFileStatus status = reading.get();
        EXPECT_EQ(status.problem, c.problem) << c.path;
        if (c.problem == TFileProblem::None) {
            EXPECT_EQ(bytes, c.contents) << c.path;
        }
    }
}

TEST(InputFile, LimitsTheLengthRead) {
    TScratchFolder folder;
    Put(folder / "a", std::string(70000, 'x'));
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(folder / "a", 70000, bytes).Ok());
    EXPECT_EQ(bytes.size(), 70000u);
    EXPECT_EQ(ReadWholeFile(folder / "a", 69999, bytes).problem, TFileProblem::TooLarge);
}

TEST(InputFile, ReadsAsAStreamAndReportsTheFirstProblem) {
    TScratchFolder folder;
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "строка " + std::to_string(i) + "\n";
    Put(folder / "lines", text);

    TInputFile file;
    ASSERT_TRUE(file.Open(folder / "lines").Ok());
    std::string line;
    int count = 0;
    std::string last;
    while (std::getline(file.Stream(), line)) {
        ++count;
        last = line;
    }
    EXPECT_EQ(count, 20000);
    EXPECT_EQ(last, "строка 19999");
    EXPECT_TRUE(file.Status().Ok());

    // Opened again on a folder: refused, and the stream reads nothing.
    EXPECT_EQ(file.Open(folder / "").problem, TFileProblem::Folder);
    EXPECT_FALSE(std::getline(file.Stream(), line));
    EXPECT_EQ(file.Status().problem, TFileProblem::Folder);
}

// /proc/self/mem is a regular file whose start reads with EIO: the stream
// goes bad (no end of file), and Status() says why.
TEST(InputFile, AReadErrorLeavesTheStreamBad) {
    TInputFile file;
    if (!file.Open("/proc/self/mem").Ok()) GTEST_SKIP() << "no /proc/self/mem here";
    std::string line;
    EXPECT_FALSE(std::getline(file.Stream(), line));
    EXPECT_TRUE(file.Stream().bad());
    EXPECT_EQ(file.Status().problem, TFileProblem::Failed);
}

TEST(InputFile, AReadErrorIsNotTheEndOfTheFile) {
    // A folder's descriptor reads with EISDIR: what a failing disk looks
    // like to the reader.
    const int fd = ::open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    char buffer[16];
    std::size_t count = 99;
    const TFileStatus status = system::ReadSome(fd, buffer, sizeof buffer, count);
    ::close(fd);
    EXPECT_EQ(status.problem, TFileProblem::Folder);
    EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace orvanta::files
