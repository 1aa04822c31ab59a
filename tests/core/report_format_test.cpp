/*
 * Parameterized checks of ReportFormat::suggestedFileName, always with the report key "nameList"
 * and a varying title and format. Quotes, guillemets, slashes, colons, asterisks and trailing dots
 * are dropped, and any run of whitespace becomes one space. A title left empty after that falls
 * back to the report key plus the extension. A separate test checks that a very long title is cut
 * to fit a file name.
 */
#include "report/ReportFormat.h"

#include <gtest/gtest.h>

namespace {
struct SuggestedCase
{
    // u"" literals are UTF-16, so the test reads them with QString::fromUtf16.
    const char16_t *title;
    const char *format;
    const char16_t *fileName;
};

class SuggestedFileNameTest : public testing::TestWithParam<SuggestedCase>
{
};

// A saved report is offered under what it is and whose it is, as a name every desktop takes.
TEST_P(SuggestedFileNameTest, NamesTheReportAndTheOrganisation)
{
    const SuggestedCase &c = GetParam();
    EXPECT_EQ(ReportFormat::suggestedFileName(QString::fromUtf16(c.title), QStringLiteral("nameList"),
                                              QString::fromLatin1(c.format)),
              QString::fromUtf16(c.fileName));
}

// The last two cases reduce to nothing: an empty title, and one of spaces, quotes and a question
// mark. Both fall back to "nameList".
INSTANTIATE_TEST_SUITE_P(
    Titles, SuggestedFileNameTest,
    testing::Values(SuggestedCase{u"Поименный список ООО Ромашка", "rtf", u"Поименный список ООО Ромашка.rtf"},
                    SuggestedCase{u"Поименный список АО \"Тульский завод\"", "pdf",
                                  u"Поименный список АО Тульский завод.pdf"},
                    SuggestedCase{u"Отчет по Перечню ООО «Литейщик»", "odt", u"Отчет по Перечню ООО Литейщик.odt"},
                    SuggestedCase{u"Перечень ИП Сидоров/Петров: цех 1*", "html", u"Перечень ИП Сидоров Петров цех 1.html"},
                    SuggestedCase{u"Перечень  ООО\tЛуч\n", "rtf", u"Перечень ООО Луч.rtf"},
                    SuggestedCase{u"Перечень ООО Луч...", "rtf", u"Перечень ООО Луч.rtf"},
                    SuggestedCase{u"", "rtf", u"nameList.rtf"},
                    SuggestedCase{u" \"?\" ", "pdf", u"nameList.pdf"}));

TEST(SuggestedFileNameLengthTest, AVeryLongNameIsCutToWhatAFileSystemTakes)
{
    // Each Ж takes two bytes in UTF-8, so the 300 of them alone exceed 255 bytes. The cut is
    // measured in bytes, and the extension survives it.
    const QString title = QStringLiteral("Поименный список ") + QString(300, QChar(u'Ж'));
    const QString name = ReportFormat::suggestedFileName(title, QStringLiteral("nameList"), QStringLiteral("rtf"));
    EXPECT_TRUE(name.startsWith(QStringLiteral("Поименный список ЖЖЖ")));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".rtf")));
    EXPECT_LE(name.toUtf8().size(), 255);
}
} // namespace
