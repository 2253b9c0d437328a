/*
 * Runs the Apertium-backed translation services against a real Apertium install. TextTranslation
 * reports through finished or failed signals, so the fixture connects both, starts the translation
 * and spins the event loop until one fires. The tests cover a ru→be→ru round trip with markup
 * kept, failures for an empty-output mode, a missing pair and language detection, the probe of
 * working modes, and a batch writing an output beside each input.
 */
#include <gtest/gtest.h>

#include "services/translation/apertiumtranslator.h"
#include "services/translation/batchtranslation.h"
#include "services/translation/texttranslation.h"
#include "tests/support/qtapp.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

// Apertium as installed from Debian (apertium, apertium-bel-rus,
// apertium-rus-ukr), run for real.
namespace {

QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class Apertium : public ::testing::Test {
  protected:
    // Each test makes sure a Qt application exists before any translation object is made.
    void SetUp() override { test::ensureQtApplication(); }

    struct Outcome {
        QString text, error;
    };
    Outcome translate(const QString& text, const char* from, const char* to) {
        TextTranslation translation(service);
        Outcome out;
        // Whichever signal fires first sets ended. If spinUntil times out after 60 s, the test
        // fails, but the still-empty outcome is returned anyway.
        bool ended = false;
        QObject::connect(&translation, &TextTranslation::finished, [&](const QString& t) {
            out.text = t;
            ended = true;
        });
        QObject::connect(&translation, &TextTranslation::failed, [&](const QString& e) {
            out.error = e;
            ended = true;
        });
        translation.start(text, QString::fromLatin1(from), QString::fromLatin1(to));
        EXPECT_TRUE(test::spinUntil([&] { return ended; }, 60000));
        return out;
    }

    ApertiumTranslator service{60000};
};

TEST_F(Apertium, TranslatesRussianToBelarusianAndBackWithTagsInPlace) {
    const Outcome there =
        translate(q("<p>Это <b>красивый</b> дом.</p>\n<i>Там</i> живёт кот."), "ru", "be");
    ASSERT_EQ(there.error, QString());
    EXPECT_TRUE(there.text.startsWith(q("<p>Гэта"))) << there.text.toStdString();
    // This checks that the tags and the line break keep their places around the translated words,
    // not just that some text came back.
    EXPECT_TRUE(there.text.contains(q("<b>прыгожы</b> дом.</p>\n<i>"))) << there.text.toStdString();

    // The Belarusian result is translated back, so markup must survive two passes.
    const Outcome back = translate(there.text, "be", "ru");
    ASSERT_EQ(back.error, QString());
    EXPECT_TRUE(back.text.contains(q("<b>красивый</b> дом.</p>\n<i>"))) << back.text.toStdString();
    EXPECT_TRUE(back.text.startsWith(q("<p>"))) << back.text.toStdString();
}

// The Russian → Ukrainian mode is installed but prints nothing: that is a
// failure, never an empty translation; and a pair Apertium lacks is named.
TEST_F(Apertium, APairThatYieldsNothingOrIsMissingFails) {
    const Outcome empty = translate(q("Это дом."), "ru", "uk");
    EXPECT_EQ(empty.text, QString());
    EXPECT_TRUE(empty.error.contains(q("пустой текст"))) << empty.error.toStdString();

    const Outcome missing = translate(q("Это дом."), "ru", "de");
    EXPECT_TRUE(missing.error.contains(q("нет пары ru → de"))) << missing.error.toStdString();
    // A source of "auto" fails with its own message rather than running a mode.
    const Outcome detect = translate(q("Это дом."), "auto", "be");
    EXPECT_TRUE(detect.error.contains(q("определять язык"))) << detect.error.toStdString();
}

TEST_F(Apertium, TheProbeOffersOnlyWorkingPairs) {
    ApertiumProbe probe;
    QStringList found;
    bool ended = false;
    QObject::connect(&probe, &ApertiumProbe::found, [&](const QStringList& modes) {
        found = modes;
        ended = true;
    });
    probe.start();
    // The probe gets twice the time a single translation is allowed.
    ASSERT_TRUE(test::spinUntil([&] { return ended; }, 120000));
    EXPECT_TRUE(found.contains(q("rus-bel")));
    EXPECT_TRUE(found.contains(q("bel-rus")));
    // rus-ukr is installed but yields nothing, so it must be left out of what the probe reports.
    EXPECT_FALSE(found.contains(q("rus-ukr")));
}

TEST_F(Apertium, BatchTranslatesTwoFiles) {
    TempDir dir;
    dir.writeCp1251("a.txt", "Это красивый дом.\r\n");
    dir.writeBytes("b.txt", "<b>Красивый</b> дом.\n");
    BatchTranslation batch(service);
    QStringList done;
    // finished carries an error text. A single empty string means the whole batch ended without
    // error.
    QObject::connect(&batch, &BatchTranslation::finished, [&](const QString& e) { done << e; });
    BatchTranslationOptions options;
    options.output = OutputChoice::SameFolder;
    options.from = QStringLiteral("ru");
    options.to = QStringLiteral("be");
    batch.start(
        {QString::fromStdString(dir.file("a.txt")), QString::fromStdString(dir.file("b.txt"))},
        options);
    ASSERT_TRUE(test::spinUntil([&] { return !done.isEmpty(); }, 60000));
    EXPECT_EQ(done, QStringList{QString()});
    // Each output is named after its input with "_0" and keeps the input's encoding: a.txt was
    // written in Windows-1251 and comes back so, while b.txt stays UTF-8. Both outputs end in
    // \r\n, although b.txt ended in \n.
    EXPECT_EQ(dir.readBytes("a_0.txt"), test::cp("Гэтае прыгожы дом.\r\n"));
    EXPECT_EQ(dir.readBytes("b_0.txt"), "<b>Прыгожы</b> дом.\r\n");
}

} // namespace
