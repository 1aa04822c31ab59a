/*
 * Writes a landscape sample table with OdtWriter into a buffer, unpacks the zip with libzip into a
 * Package, and reads its XML parts with QXmlStreamReader to check the layout an ODT reader would
 * see. The second test feeds the ODT, RTF and HTML writers a device that stops accepting bytes
 * after 1000. Each writer must return that device's error text.
 */
#include "report/HtmlWriter.h"
#include "report/OdtWriter.h"
#include "report/RtfWriter.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

// The ODT package as a reader of the format finds it, and what every writer does when the file
// stops taking its text.
namespace {
using namespace ReportDocument;

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Two header rows: "№/Фамилия" and "1/2". The body is a one-cell row for a workshop, then a data
// row. The title holds angle brackets, so meta.xml must escape them.
Document sampleDocument()
{
    Document document;
    document.title = u("Поименный список <Север>");
    document.landscape = true;
    Table table;
    table.columnWidths = {1, 4};
    table.headerRows = 2;
    const auto row = [](const char *a, const char *b) {
        return std::vector<Cell>{Cell{Paragraph{{{u(a)}}}}, Cell{Paragraph{{{u(b)}}}}};
    };
    table.rows = {row("№", "Фамилия"), row("1", "2"), {Cell{Paragraph{{{u("Цех 1")}}}, 2}}, row("1", "Иванов")};
    document.blocks.emplace_back(table);
    return document;
}

// names and stored are parallel and in archive order, so index 0 is the first entry. texts maps
// each entry name to its decoded content.
struct Package
{
    std::vector<QString> names;
    std::vector<bool> stored;
    std::map<QString, QString> texts;
};

// A buffer that is not a zip gives an empty Package, which the caller checks. The source is freed
// only when opening failed, because a successful zip_open_from_source takes ownership of it.
Package unzipped(const QByteArray &odt)
{
    Package package;
    zip_error_t error;
    zip_error_init(&error);
    // With a last-but-one argument of 0 libzip does not free the bytes, so odt must stay alive
    // until zip_close; it does for the whole call.
    zip_source_t *source = zip_source_buffer_create(odt.constData(), static_cast<zip_uint64_t>(odt.size()), 0, &error);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return package;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        const QString name = QString::fromUtf8(stat.name);
        package.names.push_back(name);
        package.stored.push_back(stat.comp_method == ZIP_CM_STORE);
        // Sized by the uncompressed size from zip_stat, so a whole entry fits in one read.
        QByteArray content(static_cast<qsizetype>(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        package.texts[name] = QString::fromUtf8(content);
    }
    zip_close(zip);
    return package;
}

// The attributes of each element of that name, in their order.
std::vector<QXmlStreamAttributes> elementsNamed(const QString &xml, const QString &name)
{
    std::vector<QXmlStreamAttributes> found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == name)
            found.push_back(reader.attributes());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

// A file that takes only so many bytes, as a full disk does.
class FillingDevice : public QIODevice
{
public:
    // Opens itself on construction, so writers can write to it at once.
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // All or nothing: a write larger than the room left fails and sets the error text, anything
    // else uses up room. With room 1000, a write of 600 succeeds and leaves 400, and a second
    // write of 600 fails.
    qint64 writeData(const char *, qint64 size) override
    {
        if (size > m_room) {
            setErrorString(QStringLiteral("На диске нет места"));
            return -1;
        }
        m_room -= size;
        return size;
    }

private:
    qint64 m_room;
};
}

TEST(ReportOdtTest, ThePackageHoldsThePageTheWidthsAndTheHeaderRows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_EQ(OdtWriter::write(sampleDocument(), buffer).toStdString(), "");
    const Package package = unzipped(buffer.data());
    ASSERT_FALSE(package.names.empty()) << "not a zip file";
    EXPECT_EQ(package.names[0], u("mimetype"));
    // The media type must be the first entry and stored uncompressed, so that readers can
    // recognise the package from its first bytes.
    EXPECT_TRUE(package.stored[0]) << "the media type is stored uncompressed, first";
    EXPECT_EQ(package.texts.at(u("mimetype")), u("application/vnd.oasis.opendocument.text"));

    const QString styles = package.texts.at(u("styles.xml"));
    const auto page = elementsNamed(styles, u("style:page-layout-properties"));
    ASSERT_EQ(page.size(), 1u);
    // 297 mm is the long side of A4, set as the page width because the page is landscape.
    EXPECT_EQ(page[0].value(u("fo:page-width")), u("297.00mm"));
    EXPECT_EQ(page[0].value(u("style:print-orientation")), u("landscape"));
    EXPECT_EQ(elementsNamed(styles, u("text:page-number")).size(), 1u) << "the footer numbers the pages";
    EXPECT_EQ(elementsNamed(styles, u("text:page-count")).size(), 1u) << "the footer counts the pages";

    const QString content = package.texts.at(u("content.xml"));
    const auto columns = elementsNamed(content, u("style:table-column-properties"));
    ASSERT_EQ(columns.size(), 2u);
    // Widths 1 and 4 split 273 mm in the ratio 1:4, giving 54.60 mm and 218.40 mm.
    EXPECT_EQ(columns[0].value(u("style:column-width")), u("54.60mm")) << "a fifth of the 273 mm between the margins";
    EXPECT_EQ(columns[1].value(u("style:column-width")), u("218.40mm"));
    const auto rows = elementsNamed(content, u("style:table-row-properties"));
    // One row style is shared by every row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(u("fo:keep-together")), u("always")) << "rows are not split across pages";

    // The header rows, and only they, inside table:table-header-rows.
    QXmlStreamReader reader(content);
    int headerRows = 0, bodyRows = 0;
    bool inHeader = false;
    // inHeader turns true at the start tag of table:table-header-rows and false at its end tag.
    // Every row start element in between counts as a header row, and all others count as body
    // rows.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.qualifiedName() == u("table:table-header-rows"))
            inHeader = reader.isStartElement();
        else if (reader.isStartElement() && reader.qualifiedName() == u("table:table-row"))
            ++(inHeader ? headerRows : bodyRows);
    }
    EXPECT_EQ(headerRows, 2);
    EXPECT_EQ(bodyRows, 2);
    EXPECT_TRUE(package.texts.at(u("meta.xml")).contains(u("Поименный список &lt;Север&gt;")));
}

TEST(ReportWritersTest, EveryWriterTellsWhenTheFileStopsTakingItsText)
{
    Document document = sampleDocument();
    // 5000 copies of the last row make every writer's output far exceed the device's 1000 bytes.
    auto &table = std::get<Table>(document.blocks[0]);
    for (int i = 0; i < 5000; ++i)
        table.rows.push_back(table.rows.back());
    const struct
    {
        const char *format;
        // All three writers share one signature that returns the error text, so a single table of
        // function pointers drives them.
        QString (*write)(const Document &, QIODevice &);
    } writers[] = {{"odt", OdtWriter::write}, {"rtf", RtfWriter::write}, {"html", HtmlWriter::write}};
    for (const auto &writer : writers) {
        // A fresh device for each writer, so each one starts with the full 1000 bytes of room.
        FillingDevice full(1000);
        EXPECT_EQ(writer.write(document, full), u("На диске нет места")) << writer.format;
    }
}
