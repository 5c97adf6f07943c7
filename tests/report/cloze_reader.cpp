#include "cloze_reader.h"

#include <QRegularExpression>

namespace {

QString decodeReferences(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|amp|lt|gt|quot|apos);"));
    QString out;
    qsizetype at = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(at, match.capturedStart() - at);
        const QString name = match.captured(1);
        if (name.startsWith(u'#'))
            out += QChar(name.mid(1).toInt());
        else if (name == QLatin1String("amp"))
            out += u'&';
        else if (name == QLatin1String("lt"))
            out += u'<';
        else if (name == QLatin1String("gt"))
            out += u'>';
        else if (name == QLatin1String("quot"))
            out += u'"';
        else
            out += u'\'';
        at = match.capturedEnd();
    }
    return out + text.mid(at);
}

// The position of the first of `stops` from `from` that no backslash (nor, where asked, `&`)
// stands before; the text's size when there is none.
qsizetype unescaped(const QString& text, qsizetype from, const QString& stops, bool ampersand)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!stops.contains(text[i]))
            continue;
        const QChar before = i > 0 ? text[i - 1] : QChar();
        if (before == u'\\' || (ampersand && before == u'&'))
            continue;
        return i;
    }
    return text.size();
}

} // namespace

std::vector<ClozeField> ReadClozeFields(const QString& html)
{
    static const QRegularExpression start(
        QStringLiteral("\\{([0-9]*):(NUMERICAL|NM|MULTICHOICE|MC|SHORTANSWER|SA|MW):"));
    std::vector<ClozeField> fields;
    qsizetype at = 0;
    for (QRegularExpressionMatch match = start.match(html, at); match.hasMatch();
         match = start.match(html, at)) {
        ClozeField field;
        field.weight = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
        field.type = match.captured(2);
        const qsizetype end = unescaped(html, match.capturedEnd(), QStringLiteral("}"), false);
        const QString alternatives = html.mid(match.capturedEnd(), end - match.capturedEnd());
        field.raw = html.mid(match.capturedStart(), end + 1 - match.capturedStart());
        qsizetype from = 0;
        while (from < alternatives.size()) {
            ClozeAnswer answer;
            if (alternatives[from] == u'=') {
                answer.right = true;
                ++from;
            }
            const qsizetype next = unescaped(alternatives, from, QStringLiteral("~"), false);
            const QString alternative = alternatives.mid(from, next - from);
            const qsizetype feedback = unescaped(alternative, 0, QStringLiteral("#"), true);
            answer.text = decodeReferences(alternative.left(feedback));
            field.answers.push_back(answer);
            from = next + 1;
        }
        fields.push_back(field);
        at = end + 1;
    }
    return fields;
}

QString HtmlDecoded(const QString& html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return decodeReferences(text);
}
