/*
 * Parses bytes with a fresh libxml2 parser context and wraps the document so that xmlFreeDoc frees
 * it when the wrapper goes. load() reads the file through QFile and passes its bytes to parse().
 * Each failure throws AppError naming the source: no context, a parse error, a DTD, or no root
 * element.
 */
#include "XmlSafeDocument.h"

#include "app/AppError.h"

#include <QFile>

#include <libxml/parser.h>

namespace {
struct ContextFree
{
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

QString parseFailure(xmlParserCtxtPtr context, const QString &source)
{
    const xmlError *error = xmlCtxtGetLastError(context);
    QString reason = error && error->message ? QString::fromUtf8(error->message).trimmed()
                                             : QStringLiteral("неизвестная ошибка разбора");
    // Without a recorded error the line is 0, and the reason is a fixed "unknown" text.
    const int line = error ? error->line : 0;
    return QStringLiteral("Файл %1 не является правильным XML-документом: %2 (строка %3)")
        .arg(source, reason)
        .arg(line);
}
}

XmlSafeDocument XmlSafeDocument::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Не удалось открыть файл %1: %2").arg(path, file.errorString()));
    return parse(file.readAll(), path);
}

XmlSafeDocument XmlSafeDocument::parse(const QByteArray &content, const QString &source)
{
    std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
    if (!context)
        throw AppError(QStringLiteral("Недостаточно памяти для разбора файла %1").arg(source));
    // NONET keeps the parser off the network. NOERROR and NOWARNING stop libxml2 from printing,
    // and the failure text is taken from the context's last error instead.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlCtxtReadMemory(context.get(), content.constData(), int(content.size()), nullptr,
                                      nullptr, options);
    if (!doc)
        throw AppError(parseFailure(context.get(), source));
    // The wrapper takes the document before the DTD and root checks, so a throw below still frees
    // it.
    XmlSafeDocument result(doc);
    if (doc->intSubset || doc->extSubset)
        throw AppError(QStringLiteral("Файл %1 содержит объявление DTD; такие файлы не читаются").arg(source));
    if (!result.root())
        throw AppError(QStringLiteral("Файл %1 не содержит корневого элемента").arg(source));
    return result;
}
