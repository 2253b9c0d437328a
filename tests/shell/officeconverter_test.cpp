/*
 * Tests OfficeConverter, which reads and writes office documents through LibreOffice, with TMPDIR
 * pointed at a test folder by a scoped helper. They check that writing gives RTF through a
 * temporary path holding a blank and a hash and keeps the file mode. They check that a failed,
 * refused or cancelled conversion leaves the old document unchanged, and that text handed to
 * Writer goes to a new owner-only file each time. The first two tests need LibreOffice installed.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <filesystem>

#include "shell/qt/officeconverter.h"
#include "shell/qt/qtext.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

namespace fs = std::filesystem;

namespace {

// Points the temporary folder (LibreOffice's profile and the conversion's
// files go there) at a path for the object's life.
class TemporaryFolder {
  public:
    // Creates the folder first and saves the old TMPDIR, if set, so the destructor can restore it.
    explicit TemporaryFolder(const std::string& path) {
        fs::create_directories(path);
        if (const char* old = std::getenv("TMPDIR"))
            saved_ = old;
        ::setenv("TMPDIR", path.c_str(), 1);
    }
    // Restores TMPDIR when the object leaves scope, so later tests see the old temporary folder.
    ~TemporaryFolder() {
        if (saved_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", saved_.c_str(), 1);
    }

  private:
    std::string saved_;
};

} // namespace

// LibreOffice takes seconds per start, so each test below starts it once.
TEST(OfficeConverter, WritesThroughATemporaryFolderWithABlankAndAHash) {
    ASSERT_TRUE(OfficeConverter::isAvailable()) << "LibreOffice is not installed";
    TempDir dir;
    // The blank and "#" in the folder name test that temporary paths handed to LibreOffice survive
    // such characters.
    TemporaryFolder temp(dir.file("temp #1"));
    dir.writeBytes("doc.rtf", "{\\rtf1 old}");
    // Mode 0600 is set first so the check below proves the write kept the existing mode instead of
    // making a new file.
    fs::permissions(dir.file("doc.rtf"), fs::perms(0600));
    const QString file = fromPath(dir.file("doc.rtf"));

    QString error;
    ASSERT_TRUE(OfficeConverter::writeText(file, QStringLiteral("Привет, мир"), error))
        << error.toStdString();
    EXPECT_EQ(dir.readBytes("doc.rtf").substr(0, 5), "{\\rtf");
    EXPECT_NE(dir.readBytes("doc.rtf").find("\\u1055"), std::string::npos); // "П"
    EXPECT_EQ(fs::status(dir.file("doc.rtf")).permissions(), fs::perms(0600));
}

TEST(OfficeConverter, AFailedConversionOrWriteKeepsTheOldDocument) {
    ASSERT_TRUE(OfficeConverter::isAvailable()) << "LibreOffice is not installed";
    TempDir dir;
    QString text, error;
    // LibreOffice ends with exit code 0 when it cannot load the source.
    EXPECT_FALSE(OfficeConverter::readText(fromPath(dir.file("missing.doc")), text, error));
    EXPECT_FALSE(error.isEmpty());

    dir.writeBytes("locked.rtf", "{\\rtf1 old}");
    // A read-only file, so the write must fail with the system's reason and keep the old bytes.
    fs::permissions(dir.file("locked.rtf"), fs::perms(0444));
    error.clear();
    EXPECT_FALSE(OfficeConverter::writeText(fromPath(dir.file("locked.rtf")),
                                            QStringLiteral("новый"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("Permission denied"))) << error.toStdString();
    EXPECT_EQ(dir.readBytes("locked.rtf"), "{\\rtf1 old}");

    // The user stops a conversion: LibreOffice is stopped, the document kept.
    dir.writeBytes("doc.rtf", "{\\rtf1 old}");
    int asked = 0;
    error.clear();
    // The callback is asked whether to go on: the first call returns true and the second false.
    // That stops the conversion, so it is called exactly twice.
    EXPECT_FALSE(OfficeConverter::writeText(fromPath(dir.file("doc.rtf")), QStringLiteral("новый"),
                                            error, [&] { return ++asked < 2; }));
    EXPECT_EQ(asked, 2);
    // The error is exactly the cancel message, not a system error.
    EXPECT_EQ(error, OfficeConverter::cancelledMessage());
    EXPECT_EQ(dir.readBytes("doc.rtf"), "{\\rtf1 old}");
}

// Needs no LibreOffice: only the file made for Writer is checked.
TEST(OfficeConverter, TheTextForWriterIsAFreshOwnerOnlyFile) {
    TempDir dir;
    TemporaryFolder temp(dir.file("temp"));
    // A link planted where a fixed name would be is not followed.
    fs::create_directories(dir.file("temp/quorvel-writer"));
    dir.writeBytes("victim.txt", "keep");
    fs::create_symlink(dir.file("victim.txt"), dir.file("temp/quorvel-writer/text.txt"));
    QString error;
    const QString first = OfficeConverter::saveTextForWriter(QStringLiteral("секрет"), error);
    const QString second = OfficeConverter::saveTextForWriter(QStringLiteral("секрет"), error);
    ASSERT_FALSE(first.isEmpty()) << error.toStdString();
    // Two calls with the same text must give two different files.
    EXPECT_NE(first, second);
    EXPECT_EQ(dir.readBytes("victim.txt"), "keep");
    int written = 0;
    // The directory iterator is not recursive, so the link inside quorvel-writer is not counted.
    // Only the two new files directly in the temporary folder are.
    for (const auto& entry : fs::directory_iterator(dir.file("temp"))) {
        if (entry.is_regular_file()) {
            ++written;
            EXPECT_EQ(entry.status().permissions(), fs::perms(0600));
        }
    }
    EXPECT_EQ(written, 2);
}
