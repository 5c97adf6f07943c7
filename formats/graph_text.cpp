#include "graph_text.h"

#include "platform/text_encoding.h"
#include "platform/text_file.h"
#include "route/formats/imported_graph.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QStringDecoder>

namespace formats {
namespace {

QString encodingName(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case QStringConverter::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case QStringConverter::Utf32LE:
        return QStringLiteral("UTF-32 LE");
    case QStringConverter::Utf32BE:
        return QStringLiteral("UTF-32 BE");
    default:
        break;
    }
    return QString::fromLatin1(QStringConverter::nameForEncoding(encoding));
}

// Qt's UTF-16 decoder passes a lone surrogate through: a unit that pairs with none is as
// broken as a byte the decoder refuses.
bool wellFormed(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit == QChar::ReplacementCharacter || unit.isLowSurrogate())
            return false;
        if (unit.isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
        }
    }
    return true;
}

} // namespace

QString decodeGraphText(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked, QStringConverter::Flag::Stateless);
        QString text = decoder(bytes);
        if (decoder.hasError() || !wellFormed(text))
            throw route::ImportError(
                QCoreApplication::translate("GraphText", "Файл помечен как текст %1, но его байты "
                                                         "в этой кодировке не читаются")
                    .arg(encodingName(*marked))
                    .toStdString());
        return platform::normalizeLineBreaks(text);
    }
    if (bytes.contains('\0'))
        throw route::ImportError(
            QCoreApplication::translate("GraphText",
                                        "В файле нулевые байты: похоже на UTF-16 без метки порядка "
                                        "байтов. Сохраните его как CSV (UTF-8) или «Текст Юникод»")
                .toStdString());
    return platform::normalizeLineBreaks(platform::decodeText(bytes));
}

QString loadGraphText(const QString& path)
{
    return decodeGraphText(platform::loadFileBytes(path));
}

} // namespace formats
