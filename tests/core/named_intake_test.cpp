// What every row read from a named-list file passes: the refusals with their line and reason, the
// fields cut to their length, control characters taken out; and the text reader's line ends,
// encodings and refusals.
#include "TestHome.h"

#include "app/Cp1251.h"
#include "named/IndividualRecordsFile.h"
#include "named/LineSplitter.h"
#include "named/RowIntake.h"
#include "named/TextListReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Builds a row that intake admits without any protocol line, so each test that changes one cell
// can blame any refusal or warning on that cell. Its line number 7 is what every protocol line is
// checked to name.
TEmplData goodRow()
{
    TEmplData row;
    row.line = 7;
    row.InsNum = QStringLiteral("112-233-445 95");
    row.Surname = QStringLiteral("Иванов");
    row.Name = QStringLiteral("Иван");
    row.Code = QStringLiteral("27-1");
    row.Start = QStringLiteral("01.01.2023");
    row.Finish = QStringLiteral("31.12.2023");
    row.MonthsOrHours = QStringLiteral("12");
    row.Rate = QStringLiteral("0.5");
    return row;
}

// One refusal: the cell to spoil, the text written into it, and a fragment the protocol line must
// contain.
struct RefusalCase
{
    const char *name;
    // A TEmplData column index; the test writes through cellRef with it, so the same test can
    // spoil any of the row's cells.
    int column;
    const char *value;
    const char *reason; // a part of the protocol line
};

// Lets gtest show the case's name in test names and failure output.
void PrintTo(const RefusalCase &refusal, std::ostream *out)
{
    *out << refusal.name;
}

class RowRefusals : public ::testing::TestWithParam<RefusalCase>
{
};
}

// A refused row still counts as read, and it gives exactly one protocol line. That line starts
// with the row's line number and ends saying the row was not loaded, with the case's reason
// somewhere between.
TEST_P(RowRefusals, AreNotHandedOverAndNameTheLineAndTheReason)
{
    const RefusalCase &refusal = GetParam();
    TEmplData row = goodRow();
    // cellRef returns a reference into the row, so this assignment changes the row that admit then
    // checks.
    row.cellRef(refusal.column) = QString::fromUtf8(refusal.value);
    RowIntake intake;
    EXPECT_FALSE(intake.admit(row));
    EXPECT_EQ(intake.rowsRead(), 1);
    EXPECT_EQ(intake.rowsRefused(), 1);
    const QStringList lines = intake.takeLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("- Строка 7"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8(refusal.reason))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("строка не загружена"))) << lines[0].toStdString();
}

// Each value breaks one rule. "112-233-445 95" is 14 characters, so one more digit makes 15, over
// the stated limit of 14. 31.02 is no real day, and month 13 makes the birth date invalid.
// 31.12.2022 ends before goodRow's 01.01.2023 start. 30.06.2024 and 31.12.9999 end in another year
// than 2023. The five codes with their spaces are 24 characters, over 20. Days are refused as
// negative even though goodRow leaves that cell empty.
INSTANTIATE_TEST_SUITE_P(
    NamedIntake, RowRefusals,
    ::testing::Values(
        RefusalCase{"no insurance number", TEmplData::colInsNum, "", "не указан страховой номер"},
        RefusalCase{"insurance number too long", TEmplData::colInsNum, "112-233-445 951", "длиннее допустимых 14"},
        RefusalCase{"no begin", TEmplData::colStart, "", "не указано начало периода"},
        RefusalCase{"begin no date", TEmplData::colStart, "31.02.2023", "«31.02.2023» не является датой"},
        RefusalCase{"end before begin", TEmplData::colFinish, "31.12.2022", "окончание периода 31.12.2022 раньше его начала 01.01.2023"},
        RefusalCase{"end of another year", TEmplData::colFinish, "30.06.2024", "захватывает разные годы"},
        RefusalCase{"end in the year 9999", TEmplData::colFinish, "31.12.9999", "захватывает разные годы"},
        RefusalCase{"negative months", TEmplData::colMonthsOrHours, "-3", "отрицательное значение «-3»"},
        RefusalCase{"negative days", TEmplData::colDaysOrMinutes, "-1", "отрицательное значение"},
        RefusalCase{"months no number", TEmplData::colMonthsOrHours, "три", "не является целым числом"},
        RefusalCase{"negative rate", TEmplData::colRate, "-0.5", "отрицательное значение"},
        RefusalCase{"birth date no date", TEmplData::colBirthDate, "1.13.1970", "Дата рождения"},
        RefusalCase{"basis code too long", TEmplData::colCode, "27-1 27-2 27-3 27-4 27-5", "длиннее допустимых 20"}));

// admit takes the row by reference and rewrites the dates into two-digit form: "1.1.2023" becomes
// "01.01.2023". It writes no protocol line for this, as the empty takeLines shows.
TEST(NamedIntake, DatesWrittenWithOneDigitAreSpeltInFull)
{
    TEmplData row = goodRow();
    row.Start = QStringLiteral("1.1.2023");
    row.Finish = QStringLiteral("9.3.2023");
    row.BirthDate = QStringLiteral("5.6.1970");
    RowIntake intake;
    ASSERT_TRUE(intake.admit(row));
    EXPECT_EQ(row.Start, QStringLiteral("01.01.2023"));
    EXPECT_EQ(row.Finish, QStringLiteral("09.03.2023"));
    EXPECT_EQ(row.BirthDate, QStringLiteral("05.06.1970"));
    EXPECT_TRUE(intake.takeLines().isEmpty());
}

// A cut is a warning, not a refusal: admit still returns true. The surname is shortened to
// limit(colSurname), which the message gives as 60. The line carries the "[Предупреждение]" prefix
// and the original length, 100000.
TEST(NamedIntake, AnOverlongNameIsCutAndSaidSo)
{
    TEmplData row = goodRow();
    row.Surname = QString(100000, QChar(0x0416));
    RowIntake intake;
    ASSERT_TRUE(intake.admit(row));
    EXPECT_EQ(row.Surname, QString(RowIntake::limit(TEmplData::colSurname), QChar(0x0416)));
    const QStringList lines = intake.takeLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("- [Предупреждение] Строка 7"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("«Фамилия» длиной 100000 знаков обрезано до 60")));
    // The protocol line itself stays short.
    EXPECT_LT(lines[0].size(), 300);
}

// Every control character becomes one space. \x01 in the surname, and the newline and tab in the
// comment, each turn into a single blank.
TEST(NamedIntake, ControlCharactersNeverGoThrough)
{
    TEmplData row = goodRow();
    row.Surname = QStringLiteral("Ива\x01нов");
    row.Comment = QStringLiteral("первая\nвторая\tтретья");
    RowIntake intake;
    ASSERT_TRUE(intake.admit(row));
    EXPECT_EQ(row.Surname, QStringLiteral("Ива нов"));
    EXPECT_EQ(row.Comment, QStringLiteral("первая вторая третья"));
    // Only the character that is no layout is worth a warning.
    const QStringList lines = intake.takeLines();
    // The newline and tab in the comment pass silently; only the \x01 in the surname gives a line.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("«Фамилия»"))) << lines[0].toStdString();
}

// Expected lines: "a" ends at CR LF, "b" at LF, "c" at a lone CR. "d" ends at the first CR of
// "d\r\r\n", and the CR LF after it makes an empty line. Piece sizes 1 to 3 cut between a CR and
// its LF; for example, size 2 feeds "a\r" and then "\nb". So the splitter must wait for the next
// piece before deciding a CR ends a line. Size 64 feeds all 13 bytes at once.
TEST(NamedIntake, LinesEndWithCrLfLfOrALoneCrWhereverThePiecesAreCut)
{
    const QByteArray bytes("a\r\nb\nc\rd\r\r\ne");
    const QList<QByteArray> expected{"a", "b", "c", "d", "", "e"};
    for (int pieceSize : {1, 2, 3, 64}) {
        QList<QByteArray> lines;
        LineSplitter splitter([&](const QByteArray &line) { lines << line; });
        for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
            splitter.feed(bytes.mid(at, pieceSize));
        // "e" has no line end, so only finish hands it over.
        splitter.finish();
        EXPECT_EQ(lines, expected) << "pieces of " << pieceSize;
    }
}

namespace {
// What a text read gave: its result, and the data of each row the callback received.
struct TextRead
{
    NamedReadResult result;
    QList<TEmplData> rows;
};

// The callback keeps only each Row's data. The rows are looked at after read returns, so the test
// relies on every callback having run by then.
TextRead readText(const QString &fileName)
{
    TextRead read;
    read.result = TextListReader([&](TextListReader::Row &&row) { read.rows << row.data; }).read(fileName);
    return read;
}

// Three people in the text form. The first line is padded with commas to 22 fields; the other two
// stop at the code in field 9. Field 9 is the code that later rows[2].Code is checked against.
const QString kThreePeople = QStringLiteral("112-233-445 95,Иванов,Иван,,01.01.2023,31.12.2023,,,27-1,,,,,,,,,,,,,\n"
                                            "123-456-789 64,Ёлкина,Анна,,01.01.2023,31.12.2023,,,27-2\n"
                                            "111-111-111 45,Щукин,Олег,,01.01.2023,31.12.2023,,,27-3\n");
}

// The same three rows come from five files: Windows-1251 with LF, with lone CR and with CR LF;
// UTF-8 without a mark with LF; and UTF-8 with its mark and lone CR. "Ёлкина" is encoded
// differently in each encoding, so it shows the bytes were decoded right. rows[2].line == 3 shows
// lines are counted from 1 under every line end.
TEST(NamedIntake, TextFilesOfEveryLineEndAndEncodingGiveTheSameRows)
{
    TestHome home;
    QString crOnly = kThreePeople;
    crOnly.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QString crLf = kThreePeople;
    crLf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QList<QByteArray> files{Cp1251::encode(kThreePeople), Cp1251::encode(crOnly), Cp1251::encode(crLf),
                                  kThreePeople.toUtf8(), QByteArray("\xEF\xBB\xBF") + crOnly.toUtf8()};
    for (qsizetype index = 0; index < files.size(); ++index) {
        const TextRead read = readText(home.writeFile(QStringLiteral("l.txt"), files[index]));
        EXPECT_TRUE(read.result.ok()) << index << read.result.message.toStdString();
        ASSERT_EQ(read.rows.size(), 3) << index;
        EXPECT_EQ(read.rows[1].InsNum, QStringLiteral("123-456-789 64")) << index;
        EXPECT_EQ(read.rows[1].Surname, QStringLiteral("Ёлкина")) << index;
        EXPECT_EQ(read.rows[2].Code, QStringLiteral("27-3")) << index;
        EXPECT_EQ(read.rows[2].line, 3) << index;
    }
}

TEST(NamedIntake, ARowWithoutAnInsuranceNumberIsReportedAndTheRowsAfterItAreRead)
{
    TestHome home;
    QString text = kThreePeople;
    // Fourteen blanks take the number's place. The line is still read and reaches intake, which
    // refuses it; Щукин after it still arrives.
    text.replace(QStringLiteral("123-456-789 64"), QString(14, QLatin1Char(' ')));
    const TextRead read = readText(home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text)));
    EXPECT_TRUE(read.result.ok());
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_EQ(read.rows[1].Surname, QStringLiteral("Щукин"));
    // The refused row counts in rowsRead (3) and in rowsRefused (1), but it is not handed to the
    // callback (2 rows).
    EXPECT_EQ(read.result.rowsRead, 3);
    EXPECT_EQ(read.result.rowsRefused, 1);
    ASSERT_EQ(read.result.rowLines.size(), 1);
    // The refusal line names the surname after the line number.
    EXPECT_TRUE(read.result.rowLines[0].startsWith(QStringLiteral("- Строка 2 (Ёлкина): не указан страховой номер")))
        << read.result.rowLines[0].toStdString();
}

TEST(NamedIntake, ATextFileWithANulByteOrAWrongLineIsRefusedAtThatLine)
{
    TestHome home;
    QByteArray withNul = Cp1251::encode(kThreePeople);
    withNul.insert(withNul.indexOf(Cp1251::encode(QStringLiteral("Щукин"))), '\0');
    TextRead read = readText(home.writeFile(QStringLiteral("nul.txt"), withNul));
    EXPECT_EQ(read.result.kind, NamedReadResult::Kind::Failed);
    EXPECT_EQ(read.result.message, QStringLiteral("Строка 3 содержит нулевой байт: это не текстовый файл."));
    EXPECT_EQ(read.rows.size(), 2);

    read = readText(home.writeFile(QStringLiteral("shape.txt"), Cp1251::encode(QStringLiteral("\n\nне тот файл\n"))));
    EXPECT_EQ(read.result.kind, NamedReadResult::Kind::Failed);
    EXPECT_TRUE(read.result.message.contains(QStringLiteral("\nСтрока 3: "))) << read.result.message.toStdString();
    EXPECT_TRUE(read.result.message.endsWith(QStringLiteral("\n\rСодержимое строки: не тот файл"))) << read.result.message.toStdString();
}

TEST(NamedIntake, AnEmptyTextFileIsSaidToBeEmpty)
{
    TestHome home;
    // Only line ends and no text: this is Kind::Refused, not Failed, and the message names the
    // file.
    const QString file = home.writeFile(QStringLiteral("empty.txt"), "\r\n\r\n");
    const TextRead read = readText(file);
    EXPECT_EQ(read.result.kind, NamedReadResult::Kind::Refused);
    EXPECT_EQ(read.result.message, QStringLiteral("Файл %1 не содержит ни одной строки.").arg(file));
}

// A missing path, a folder and a named pipe are each refused before any row. Both readers use the
// same NotRead kind and the same message.
TEST(NamedIntake, OnlyRegularFilesAreRead)
{
    TestHome home;
    const QString missing = home.path() + QStringLiteral("/нет.xml");
    const QString folder = home.path();
    const QString pipe = home.path() + QStringLiteral("/pipe.txt");
    // mkfifo returns 0 on success; the pipe is created with owner read and write only. A plain
    // blocking open of a FIFO for reading waits for a writer, so the kind of file must be checked
    // before the file is opened, or this test would hang.
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const struct
    {
        QString file;
        QString message;
    } cases[]{{missing, QStringLiteral("Файл %1 не найден.").arg(missing)},
              {folder, QStringLiteral("%1 - это папка, а не файл.").arg(folder)},
              {pipe, QStringLiteral("%1 не является обычным файлом (это устройство или канал); читаются только обычные файлы.").arg(pipe)}};
    for (const auto &c : cases) {
        // FAIL() in the callback makes any delivered row a test failure.
        const NamedReadResult is = IndividualRecordsFile::read(c.file, [](TEmplData &&) { FAIL(); });
        EXPECT_EQ(is.kind, NamedReadResult::Kind::NotRead);
        EXPECT_EQ(is.message, c.message);
        const TextRead text = readText(c.file);
        EXPECT_EQ(text.result.kind, NamedReadResult::Kind::NotRead);
        EXPECT_EQ(text.result.message, c.message);
    }
}
