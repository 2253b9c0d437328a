#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

namespace {

// Starts `quorvel-cli base add zzz yyy` (or `base stats`, which reads the
// base and writes nothing) on the folder's base "rus.txt".
pid_t startCli(const TempDir& dir, bool add = true) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        if (add)
            ::execl(QUORVEL_CLI, QUORVEL_CLI, "--data", dir.path().c_str(), "--set", "baza=rus.txt",
                    "base", "add", "zzz", "yyy", static_cast<char*>(nullptr));
        else
            ::execl(QUORVEL_CLI, QUORVEL_CLI, "--data", dir.path().c_str(), "--set", "baza=rus.txt",
                    "base", "stats", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Puts the old base back without our writer, which would clean up.
void putBack(const TempDir& dir, const std::string& bytes) {
    std::ofstream(dir.file("baza/rus.txt"), std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> leftovers(const TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("baza")))
        if (entry.path().filename() != "rus.txt")
            out.push_back(entry.path().filename().string());
    return out;
}

} // namespace

// A writer killed at any moment of a base write-back leaves the whole old or
// the whole new base, and the next run removes the temporary it left.
TEST(WriteBackKill, TheBaseIsAlwaysWholeAndLeftoversGoWithTheNextRun) {
    TempDir dir;
    std::string oldBase; // big enough that writing it back takes a while
    for (int i = 0; i < 100000; ++i)
        oldBase += "word" + std::to_string(i) + "|synonym" + std::to_string(i) + "\r\n";
    dir.writeBytes("baza/rus.txt", oldBase);

    // The write-back happens between the end of reading and the end of a run.
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    ASSERT_EQ(waitFor(startCli(dir, false)), 0);
    const auto readingRun = Clock::now() - started;
    started = Clock::now();
    ASSERT_EQ(waitFor(startCli(dir)), 0);
    const auto fullRun = Clock::now() - started;
    const std::string newBase = dir.readBytes("baza/rus.txt");
    ASSERT_EQ(newBase.size(), oldBase.size() + std::string("yyy|zzz\r\n").size());

    std::mt19937 random(20261213);
    int killedMidWrite = 0; // rounds that left a temporary behind
    for (int round = 0; round < 30; ++round) {
        putBack(dir, oldBase);
        const pid_t pid = startCli(dir);
        std::uniform_int_distribution<long long> delay(readingRun.count() * 4 / 5,
                                                       fullRun.count() * 11 / 10);
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(delay(random)));
        ::kill(pid, SIGKILL);
        waitFor(pid);
        const std::string now = dir.readBytes("baza/rus.txt");
        ASSERT_TRUE(now == oldBase || now == newBase) << "round " << round << ": " << now.size();
        killedMidWrite += leftovers(dir).empty() ? 0 : 1;
    }
    RecordProperty("rounds_killed_mid_write", killedMidWrite);

    putBack(dir, oldBase);
    ASSERT_EQ(waitFor(startCli(dir)), 0);
    EXPECT_EQ(dir.readBytes("baza/rus.txt"), newBase);
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
}
