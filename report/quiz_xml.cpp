#include "quiz_xml.h"

#include "answer_key.h"

#include "picture/in_parallel.h"
#include "picture/picture_export.h"
#include "route/variants/moodle_question.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>

namespace report {
namespace {

// Sharp on a platform's page, which shows it at the window picture's size.
constexpr int PixelRatio = 2;

QString difficultyName(route::Difficulty difficulty)
{
    switch (difficulty) {
    case route::Difficulty::Easy:
        return QCoreApplication::translate("Quiz", "лёгкий");
    case route::Difficulty::Medium:
        return QCoreApplication::translate("Quiz", "средний");
    case route::Difficulty::Hard:
        return QCoreApplication::translate("Quiz", "трудный");
    }
    return QString();
}

void writeText(QXmlStreamWriter& xml, const QString& text)
{
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(text);
    xml.writeEndElement();
}

void writeCategory(QXmlStreamWriter& xml, const QString& category)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    writeText(xml, category);
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeQuestion(QXmlStreamWriter& xml, const QuizVariant& entry, const QByteArray& png)
{
    const route::MoodleQuestion question =
        route::VariantQuestion(*entry.variant, entry.number.toStdString(),
                               entry.picture.toStdString(), entry.student.toStdString());
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
    xml.writeStartElement(QStringLiteral("name"));
    writeText(xml, QString::fromStdString(question.name));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    writeText(xml, QString::fromStdString(question.text));
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("name"), entry.picture);
    xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    xml.writeCharacters(QString::fromLatin1(png.toBase64()));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("generalfeedback"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    writeText(xml, QString::fromStdString(question.feedback));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("defaultgrade"), QString::number(question.grade));
    // A third off for each try again, as the platform's adaptive mode counts it.
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeEndElement();
}

} // namespace

QString QuizCategory(route::Difficulty difficulty, const QString& set)
{
    // The bank's folder, as a teacher reads it among the course's categories.
    return QCoreApplication::translate("Quiz", "$course$/Дейкстра/%1-%2")
        .arg(difficultyName(difficulty), set);
}

QByteArray QuizXml(const QString& category, const std::vector<QuizVariant>& variants)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    writeCategory(xml, category);
    // Drawn all at once before any is written: each waits mostly on Graphviz.
    const std::vector<QByteArray> pngs = InParallel(
        variants.size(), [&](std::size_t i) { return VariantPicturePng(*variants[i].variant); });
    for (std::size_t i = 0; i < variants.size(); ++i)
        writeQuestion(xml, variants[i], pngs[i]);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray SetQuizXml(const std::vector<route::Variant>& variants, route::Difficulty difficulty,
                      std::uint64_t setSeed)
{
    std::vector<QuizVariant> entries;
    const int count = static_cast<int>(variants.size());
    for (int i = 0; i < count; ++i) {
        const QString file = variantFileName(i + 1, count);
        entries.push_back({&variants[static_cast<std::size_t>(i)],
                           file.mid(8, file.size() - 12), // "variant-07.dey" → "07"
                           file.left(file.size() - 3) + QStringLiteral("png"), QString()});
    }
    return QuizXml(QuizCategory(difficulty, QString::number(setSeed)), entries);
}

QByteArray RosterQuizXml(const std::vector<route::Variant>& variants,
                         const std::vector<QString>& stems, const std::vector<QString>& students,
                         route::Difficulty difficulty, const QString& list)
{
    std::vector<QuizVariant> entries;
    const int count = static_cast<int>(variants.size());
    const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        entries.push_back({&variants[i],
                           QStringLiteral("%1").arg(i + 1, digits, 10, QLatin1Char('0')),
                           stems[i] + QStringLiteral(".png"), students[i]});
    }
    return QuizXml(QuizCategory(difficulty, list), entries);
}

QByteArray VariantPicturePng(const route::Variant& variant)
{
    const Picture picture = PictureWithoutAnswers(variant.lines);
    QImage image(PictureSize * PixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(PixelRatio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        picture.paint(painter, QRectF(QPointF(0, 0), PictureSize));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace report
