/*
 * Tests XmlAttributeGuard, which is fed a document chunk by chunk through pass() and refuses once
 * a start tag carries more than kMaxAttributes attributes, keeping the line of that tag. Each case
 * is run as one chunk, as single bytes and as 7-byte chunks, so that every state of the scan is
 * crossed at a chunk boundary. The cases check that '=' inside quoted values, comments, CDATA,
 * processing instructions, text and a DOCTYPE is not counted as an attribute.
 */
#include "xml/XmlAttributeGuard.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {
// A start tag on the third line with the given number of attributes.
QByteArray tagWith(int attributes, const QByteArray &value = "v")
{
    QByteArray tag = "<?xml version=\"1.0\"?>\n<r>\n<e";
    for (int i = 0; i < attributes; ++i)
        tag += " a" + QByteArray::number(i) + "=\"" + value + "\"";
    return tag + "/></r>";
}

struct Case
{
    const char *what;
    QByteArray document;
    bool refused;
    int line;
};

class XmlAttributeGuardTest : public ::testing::TestWithParam<Case>
{
};

// The same bytes fed at once and in small pieces, so that every state is met across a boundary.
TEST_P(XmlAttributeGuardTest, CountsOnlyTheAttributesOfEachTag)
{
    const Case &c = GetParam();
    for (const qint64 piece : {c.document.size(), qint64(1), qint64(7)}) {
        XmlAttributeGuard guard;
        bool passed = true;
        for (qint64 at = 0; at < c.document.size(); at += piece)
            passed = guard.pass(c.document.constData() + at, std::min(piece, c.document.size() - at)) && passed;
        EXPECT_EQ(!passed, c.refused) << c.what << ", pieces of " << piece;
        EXPECT_EQ(guard.refused(), c.refused) << c.what;
        if (c.refused)
            EXPECT_EQ(guard.refusedLine(), c.line) << c.what << ", pieces of " << piece;
    }
}

// Twice the limit, so counting these '=' signs as attributes would refuse the document.
const QByteArray manyEquals = QByteArray("=").repeated(XmlAttributeGuard::kMaxAttributes * 2);

INSTANTIATE_TEST_SUITE_P(
    Documents, XmlAttributeGuardTest,
    ::testing::Values(
        Case{"as many as allowed", tagWith(XmlAttributeGuard::kMaxAttributes), false, 0},
        Case{"one more", tagWith(XmlAttributeGuard::kMaxAttributes + 1), true, 3},
        Case{"many tags of few attributes each", tagWith(3).repeated(XmlAttributeGuard::kMaxAttributes), false, 0},
        Case{"'=' and '>' in values quoted either way",
             "<r a=\"" + manyEquals + ">\" b='" + manyEquals + "\"'/>\n" + tagWith(XmlAttributeGuard::kMaxAttributes + 1), true, 4},
        Case{"'=' in a comment, CDATA, an instruction and text",
             "<r><!-- " + manyEquals + " - -> --><![CDATA[ ]> " + manyEquals + "]]><?pi " + manyEquals + " ?>" + manyEquals
                 + "<e a=\"1\"/></r>",
             false, 0},
        Case{"'=' in a declaration", "<!DOCTYPE r [<!ENTITY x \"" + manyEquals + "\">]><r/>", false, 0}));
}
