/*
 * Tests for the engine's file utilities: atomic rewrites, refusal of non-regular files, block and
 * line reading, line appending, behaviour when writes fail for lack of room, temporary-file
 * handling and ZeroedArray. Local helpers read permission bits, tell links from files and list
 * unexpected names left in a folder. FileSizeLimit lowers the process's file-size limit for its
 * lifetime, so writes fail partway as on a full disk. Most tests work in a fresh TempDir, so cases
 * do not see each other's files.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/basefile.h"
#include "engine/base/synonymbase.h"
#include "engine/util/filelock.h"
#include "engine/util/tempfile.h"
#include "engine/util/zeroedarray.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

namespace {

unsigned modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Masking with 07777 keeps the permission and setuid/setgid/sticky bits and drops the
    // file-type bits, so the result compares directly with values like 0600.
    return st.st_mode & 07777;
}

bool isLink(const std::string& path) {
    struct stat st {};
    // lstat rather than stat, so the link itself is examined and not its target.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Names in the folder that are not among the expected ones.
std::vector<std::string> strayFiles(const TempDir& dir, const std::vector<std::string>& expected) {
    std::vector<std::string> out;
    // Not recursive: only names directly in the folder are checked, so a subfolder such as "real"
    // counts as one entry.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            out.push_back(name);
    }
    return out;
}

// Lets writes beyond `bytes` fail as on a full disk, for the object's life.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process when a write passes the limit; ignoring it makes the
        // write return an error instead, which is what the tests check.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit changes, so the saved limit can be set back without privilege.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

// Each case writes a file, sets its mode, rewrites it directly or through a link, and then checks
// the content, the mode, that the link is still there and that no temporary is left.
TEST(AtomicWrite, KeepsRightsAndLinksAndRefusesReadOnlyFiles) {
    struct Case {
        const char* what;
        unsigned mode;
        bool throughLink;
        bool succeeds;
    };
    const Case cases[] = {
        {"owner-only file stays owner-only", 0600, false, true},
        {"group-readable file keeps its rights", 0640, false, true},
        {"a link is kept and its target replaced", 0600, true, true},
        {"read-only file is not replaced", 0444, false, false},
        {"read-only target behind a link", 0444, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.writeBytes("real/base.txt", "old\r\n");
        ::chmod(dir.file("real/base.txt").c_str(), c.mode);
        std::string path = dir.file("real/base.txt");
        if (c.throughLink) {
            ::symlink("real/base.txt", dir.file("link.txt").c_str());
            path = dir.file("link.txt");
        }
        const IoError e = writeFileAtomically(path, "new\r\n");
        EXPECT_EQ(e.failed(), !c.succeeds);
        if (!c.succeeds) {
            EXPECT_EQ(e.reason, "Permission denied");
        }
        EXPECT_EQ(dir.readBytes("real/base.txt"), c.succeeds ? "new\r\n" : "old\r\n");
        // The mode is checked in the success cases too, so a replacement file must carry the old
        // file's rights.
        EXPECT_EQ(modeOf(dir.file("real/base.txt")), c.mode);
        if (c.throughLink) {
            EXPECT_TRUE(isLink(path));
        }
        EXPECT_EQ(strayFiles(dir, {"real", "link.txt"}), std::vector<std::string>{});
    }
}

TEST(AtomicWrite, ADanglingLinkGetsItsTargetCreated) {
    TempDir dir;
    ::symlink("made.txt", dir.file("link.txt").c_str());
    // The write goes through a link whose target does not exist yet: made.txt is created and the
    // link stays in place.
    ASSERT_FALSE(writeFileAtomically(dir.file("link.txt"), "x").failed());
    EXPECT_TRUE(isLink(dir.file("link.txt")));
    EXPECT_EQ(dir.readBytes("made.txt"), "x");
}

// Opening a FIFO for reading would block until a writer appears, so every call must refuse before
// opening. zero.txt reaches a character device through a link, and folder.txt is a directory.
TEST(OddFiles, PipesAndDevicesAreRefusedWithoutWaiting) {
    TempDir dir;
    ::mkfifo(dir.file("fifo.txt").c_str(), 0600);
    ::symlink("/dev/zero", dir.file("zero.txt").c_str());
    ::mkdir(dir.file("folder.txt").c_str(), 0700);
    for (const char* name : {"fifo.txt", "zero.txt", "folder.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        std::string bytes;
        std::vector<std::string> lines;
        EXPECT_EQ(readFile(path, bytes).reason, kNotRegularFile);
        EXPECT_EQ(readLines(path, lines).reason, kNotRegularFile);
        EXPECT_EQ(forEachLineOfFile(path, [](std::string_view) {}).reason, kNotRegularFile);
        EXPECT_EQ(touchFile(path).reason, kNotRegularFile);
        EXPECT_EQ(appendLine(path, "x").reason, kNotRegularFile);
        EXPECT_EQ(writeFileAtomically(path, "x").reason, kNotRegularFile);
        FileLock lock;
        EXPECT_EQ(lock.lock(path).reason, kNotRegularFile);

        SynonymBase base;
        base.setName(name);
        // Loading a base named after each odd file reports the same reason as the low-level calls.
        EXPECT_EQ(BaseFolder(dir.path()).load(base).reason, kNotRegularFile);
    }
}

// Read a block at a time, a file gives the lines it gives read whole, also
// where a block ends inside a line.
TEST(BlockReading, GivesTheLinesAndTheBytesOfTheWholeFile) {
    TempDir dir;
    std::string bytes;
    // Builds at least 3 MiB of lines of 0 to 96 'x' characters; a line ends in "\n" when i % 3 ==
    // 0 and in "\r\n" otherwise.
    for (int i = 0; bytes.size() < 3 * (size_t{1} << 20); ++i)
        bytes += std::string(static_cast<size_t>(i % 97), 'x') + (i % 3 ? "\r\n" : "\n");
    // The texts end in a lone "\r" after an unfinished line, in "\r\n", or are empty; the
    // in-memory forEachLine is the reference the file reader must match.
    for (const std::string& text : {bytes + "last\r", bytes + "\r\n", std::string()}) {
        ASSERT_FALSE(writeFileAtomically(dir.file("big.txt"), text).failed());
        std::vector<std::string> expected, got;
        forEachLine(text, [&](std::string_view line) { expected.emplace_back(line); });
        ASSERT_FALSE(forEachLineOfFile(dir.file("big.txt"), [&](std::string_view line) {
                         got.emplace_back(line);
                     }).failed());
        EXPECT_EQ(got, expected);
        std::string blocks;
        // Returning true asks for the next block; joined, the blocks must equal the file byte for
        // byte.
        ASSERT_FALSE(forEachBlockOfFile(dir.file("big.txt"), [&](std::string_view block) {
                         blocks += block;
                         return true;
                     }).failed());
        EXPECT_EQ(blocks, text);
    }
    // The reader stops when told to.
    ASSERT_FALSE(writeFileAtomically(dir.file("big.txt"), bytes).failed());
    int calls = 0;
    // The first call sets calls to 1 and returns true, the second sets 2 and returns false (2 <
    // 2), so reading stops there.
    forEachBlockOfFile(dir.file("big.txt"), [&](std::string_view) { return ++calls < 2; });
    EXPECT_EQ(calls, 2); // of the three blocks
}

TEST(AppendLine, EndsAnUnfinishedLastLineFirst) {
    struct Case {
        const char* before;
        const char* after;
    };
    // An empty file gets no leading break; "ость" and "ость\r" count as unfinished and get "\r\n"
    // first, giving "ость\r\r\n" for the latter; a file ending in "\n" keeps it; the new line
    // always ends in "\r\n".
    const Case cases[] = {
        {"", "new\r\n"},
        {"ость", "ость\r\nnew\r\n"},
        {"ость\r\n", "ость\r\nnew\r\n"},
        {"ость\n", "ость\nnew\r\n"},
        {"ость\r", "ость\r\r\nnew\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TempDir dir;
        dir.writeBytes("rec.txt", c.before);
        ASSERT_FALSE(appendLine(dir.file("rec.txt"), "new").failed());
        EXPECT_EQ(dir.readBytes("rec.txt"), c.after);
    }
    TempDir dir;
    // A missing file is created holding just the new line.
    ASSERT_FALSE(appendLine(dir.file("missing.txt"), "new").failed());
    EXPECT_EQ(dir.readBytes("missing.txt"), "new\r\n");
}

TEST(FullDisk, AHalfWrittenAppendIsUndoneAndAFailedRewriteLeavesNoTrace) {
    TempDir dir;
    dir.writeBytes("sup.txt", "a|b"); // no final line break
    dir.writeBytes("base.txt", "old\r\n");
    {
        // With 8 bytes allowed, "a|b" (3) plus "\r\n" (2) leaves 3 bytes for the new line, so the
        // append fails partway; afterwards the file is back to "a|b", and the added break is
        // removed too.
        FileSizeLimit limit(8); // room for the line break and half the line
        EXPECT_TRUE(appendLine(dir.file("sup.txt"), "большие|крупные").failed());
        EXPECT_EQ(dir.readBytes("sup.txt"), "a|b");
        // 100 bytes exceed the limit, so writing the temporary fails; base.txt keeps its old
        // content and no temporary remains.
        EXPECT_TRUE(writeFileAtomically(dir.file("base.txt"), std::string(100, 'x')).failed());
    }
    EXPECT_EQ(dir.readBytes("base.txt"), "old\r\n");
    EXPECT_EQ(strayFiles(dir, {"sup.txt", "base.txt"}), std::vector<std::string>{});
    // Once the limit is lifted, the next append still supplies the missing break first.
    ASSERT_FALSE(appendLine(dir.file("sup.txt"), "c|d").failed());
    EXPECT_EQ(dir.readBytes("sup.txt"), "a|b\r\nc|d\r\n");
}

TEST(Temporaries, OnlyTheLeftoversOfDeadWritersAreRemoved) {
    TempDir dir;
    dir.writeBytes("base.txt", "old\r\n");
    dir.writeBytes("victim.txt", "keep");
    // The next four lines are base.txt temporaries; only the two with no lock on them are expected
    // to go: .tmp-busy is locked, .tmp-link is a link, and other.txt.tmp-1 belongs to another
    // file.
    dir.writeBytes("base.txt.tmp-4242", "left by a killed writer");
    dir.writeBytes("base.txt.tmp-Ab3dE9xy", "left by a killed writer");
    dir.writeBytes("base.txt.tmp-busy", "a writer at work");
    dir.writeBytes("other.txt.tmp-1", "another file's");
    ::symlink("victim.txt", dir.file("base.txt.tmp-link").c_str());
    const int busy = ::open(dir.file("base.txt.tmp-busy").c_str(), O_RDONLY);
    // An exclusive flock on this descriptor marks the temporary as in use, so the cleanup that
    // runs during writeFileAtomically must keep it.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_FALSE(writeFileAtomically(dir.file("base.txt"), "new\r\n").failed());
    ::close(busy);
    EXPECT_EQ(dir.readBytes("base.txt"), "new\r\n");
    // The link's target is untouched, so cleanup neither follows nor writes through .tmp-link.
    EXPECT_EQ(dir.readBytes("victim.txt"), "keep");
    auto left = strayFiles(dir, {"base.txt", "victim.txt"});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"base.txt.tmp-busy", "base.txt.tmp-link",
                                              "other.txt.tmp-1"}));
}

TEST(Temporaries, AreUniqueExclusiveAndOwnerOnly) {
    TempDir dir;
    dir.writeBytes("base.txt", "old");
    TempFile first, second;
    ASSERT_FALSE(first.create(dir.file("base.txt"), 0600).failed());
    ASSERT_FALSE(second.create(dir.file("base.txt"), 0600).failed());
    // Two temporaries for the same target get different paths, and each gets the mode it was asked
    // for.
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(modeOf(first.path()), 0600u);
    // A live writer's temporary survives a cleaning run.
    removeStaleTemporaries(dir.file("base.txt"));
    EXPECT_TRUE(fileExists(first.path()));
}

TEST(ZeroedArray, StartsZeroedAndHoldsWhatIsWrittenAtEverySize) {
    // Below a page, a few pages, and past a huge page (mapped aligned).
    for (const size_t count : {size_t{0}, size_t{1}, size_t{3000}, size_t{700000}}) {
        // With 4-byte elements the sizes are 0, 4, 12000 (about three 4 KiB pages) and 2,800,000
        // bytes (past a 2 MiB huge page).
        ZeroedArray<uint32_t> a(count);
        ASSERT_EQ(a.size(), count);
        for (size_t i = 0; i < count; ++i) {
            ASSERT_EQ(a[i], 0u) << count;
            // i * 7 + 1 is never zero, so a value lost in the move would show up as 0 in the check
            // below.
            a[i] = static_cast<uint32_t>(i * 7 + 1);
        }
        ZeroedArray<uint32_t> moved(std::move(a));
        // The moved-from array must report empty.
        EXPECT_TRUE(a.empty());
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(moved[i], i * 7 + 1) << count;
    }
}
