/*
 * Checks the HTML wrappers the editor puts around a selection, the hex colour format, the
 * save-name extension chosen by filter index and the document kind read from a file name.
 */
#include <gtest/gtest.h>

#include "shell/markup.h"

using namespace quorvel;

TEST(Markup, WrapsTheSelection) {
    EXPECT_EQ(markup::paragraph("x"), "<p>x</p>");
    EXPECT_EQ(markup::comment("x"), "<!--x-->");
    EXPECT_EQ(markup::heading("H2", "x"), "<H2>x</H2>");
    EXPECT_EQ(markup::link("x"), "<a href=\"http://\">x</a>");
    // A zero size leaves the size attribute empty instead of writing "0".
    EXPECT_EQ(markup::font(0, "x"), "<font size=\"\" color=\"\">x</font>");
    EXPECT_EQ(markup::font(3, "x"), "<font size=\"3\" color=\"\">x</font>");
    // Each channel becomes two upper-case hex digits, so 10 becomes "0A".
    EXPECT_EQ(markup::colour(0x12, 0x34, 0x56), "#123456");
    EXPECT_EQ(markup::colour(255, 10, 0), "#FF0A00");
}

TEST(SaveNames, ExtensionFollowsTheFilterOnlyWhenMissing) {
    struct Case {
        const char* name;
        int filter;
        const char* expected;
    };
    // Filter 1 gives .txt, 2 .doc and 3 .rtf. An existing extension is kept, and a dot in a folder
    // name does not count as one.
    const Case cases[] = {
        {"/tmp/text", 1, "/tmp/text.txt"},
        {"/tmp/text", 2, "/tmp/text.doc"},
        {"/tmp/text", 3, "/tmp/text.rtf"},
        {"/tmp/text.html", 1, "/tmp/text.html"},
        {"/tmp/my.dir/text", 1, "/tmp/my.dir/text.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withSaveExtension(c.name, c.filter), c.expected) << c.name;
    EXPECT_EQ(documentKindOf("a.rtf"), DocumentKind::Rtf);
    EXPECT_EQ(documentKindOf("a.doc"), DocumentKind::Doc);
    // Matching is case-sensitive, so ".DOC" and every other extension fall back to PlainText.
    EXPECT_EQ(documentKindOf("a.DOC"), DocumentKind::PlainText); // case-sensitive
    EXPECT_EQ(documentKindOf("a.html"), DocumentKind::PlainText);
}
