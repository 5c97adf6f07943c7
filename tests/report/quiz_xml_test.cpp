#include "cloze_reader.h"

#include "report/answer_key.h"
#include "report/quiz_xml.h"
#include "route/variants/cloze_text.h"
#include "route/variants/variant_generator.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

namespace {

constexpr std::size_t VariantsPerDifficulty = 200;

// A question as the importer sees it.
struct Question
{
    QString type;
    QString name;
    QString text;
    QString category;
    QString fileName;
    QString filePath;
    QString fileEncoding;
    QByteArray file;
    int grade = 0;
};

QString elementText(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// The whole file through an XML parser: every question with its texts and picture.
std::vector<Question> readQuiz(const QByteArray& bytes, QString* error)
{
    std::vector<Question> questions;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
        *error = QStringLiteral("no <quiz>");
        return questions;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("question")) {
            xml.skipCurrentElement();
            continue;
        }
        Question question;
        question.type = xml.attributes().value(QLatin1String("type")).toString();
        while (xml.readNextStartElement()) {
            const QStringView element = xml.name();
            if (element == QLatin1String("name") || element == QLatin1String("category")) {
                QString& to = element == QLatin1String("name") ? question.name : question.category;
                while (xml.readNextStartElement())
                    to = elementText(xml);
            } else if (element == QLatin1String("questiontext")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("text")) {
                        question.text = elementText(xml);
                    } else {
                        question.fileName =
                            xml.attributes().value(QLatin1String("name")).toString();
                        question.filePath =
                            xml.attributes().value(QLatin1String("path")).toString();
                        question.fileEncoding =
                            xml.attributes().value(QLatin1String("encoding")).toString();
                        question.file = QByteArray::fromBase64(
                            elementText(xml).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                    }
                }
            } else if (element == QLatin1String("defaultgrade")) {
                question.grade = elementText(xml).toInt();
            } else {
                xml.skipCurrentElement();
            }
        }
        questions.push_back(question);
    }
    if (xml.hasError())
        *error = xml.errorString();
    return questions;
}

using KeyRow = std::map<QString, QString>;

std::vector<KeyRow> keyRows(const QByteArray& tsv)
{
    const QStringList lines = QString::fromUtf8(tsv).split(u'\n', Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(u'\t');
    std::vector<KeyRow> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        KeyRow row;
        for (qsizetype c = 0; c < header.size(); ++c)
            row[header[c]] = cells.value(c);
        rows.push_back(row);
    }
    return rows;
}

QList<int> numbers(const QString& text)
{
    QList<int> found;
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.append(it.next().captured().toInt());
    return found;
}

// A numerical field's one answer: its value, with no tolerance.
QString numericalValue(const ClozeField& field)
{
    if (field.type != QLatin1String("NUMERICAL") || field.answers.size() != 1 ||
        !field.answers.front().right)
        return QStringLiteral("(not one numerical answer: %1)").arg(field.raw);
    const QStringList parts = field.answers.front().text.split(u':');
    if (parts.size() != 2 || parts[1] != QLatin1String("0"))
        return QStringLiteral("(tolerance not 0: %1)").arg(field.raw);
    return parts[0];
}

// Every answer of a short-answer field right, and each the nodes of `path`.
QString pathFault(const ClozeField& field, const QString& path)
{
    if (field.type != QLatin1String("SHORTANSWER") || field.answers.empty())
        return QStringLiteral("not a short answer: ") + field.raw;
    for (const ClozeAnswer& answer : field.answers) {
        if (!answer.right || numbers(answer.text) != numbers(path))
            return QStringLiteral("«%1» for %2").arg(answer.text, path);
    }
    return QString();
}

QStringList answerTexts(const ClozeField& field)
{
    QStringList texts;
    for (const ClozeAnswer& answer : field.answers)
        texts.append(answer.text);
    return texts;
}

// The table's node headings, in the order of its fields.
QStringList tableNodes(const QString& html)
{
    QStringList nodes;
    static const QRegularExpression heading(QStringLiteral("<th>([0-9]+)</th>"));
    for (auto it = heading.globalMatch(html); it.hasNext();)
        nodes.append(it.next().captured(1));
    return nodes;
}

std::vector<route::Variant> variantsOf(const route::VariantOptions& options, std::uint64_t seed,
                                       std::size_t count)
{
    std::vector<route::Variant> variants;
    for (const std::uint64_t variantSeed : route::VariantSeeds(seed, count))
        variants.push_back(route::GenerateVariant(variantSeed, options));
    return variants;
}

} // namespace

Q_DECLARE_METATYPE(route::VariantOptions)

// The question file a learning platform imports, read with an XML parser and each answer
// read back by the field syntax's own rules, checked against the answer key of the same set.
class QuizXmlTest : public QObject
{
    Q_OBJECT

private slots:
    // Text of every kind the field syntax gives a meaning to comes back as it was.
    void answersComeBackAsWritten_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("closing brace") << QStringLiteral("a}b");
        QTest::newRow("feedback mark") << QStringLiteral("x#y");
        QTest::newRow("next answer") << QStringLiteral("p~q");
        QTest::newRow("tolerance colon") << QStringLiteral("ход: 1 → 2");
        QTest::newRow("slash, quotes, backslash") << QStringLiteral("a/b \"c\" d\\e");
        QTest::newRow("HTML specials") << QStringLiteral("<b>&amp;</b>");
        QTest::newRow("a field inside an answer") << QStringLiteral("{1:SA:=x}");
        QTest::newRow("a reference spelt out") << QStringLiteral("&#35;");
        QTest::newRow("ends in a backslash") << QStringLiteral("end\\");
    }
    void answersComeBackAsWritten()
    {
        QFETCH(QString, answer);
        const std::string text = answer.toStdString();
        const QString html =
            QStringLiteral("До {%1} между {%2} после")
                .arg(QString::fromStdString(route::ClozeShortAnswer(2, {text, "ok"})),
                     QString::fromStdString(route::ClozeMultiChoice(1, {"нет", text}, 1)))
                .replace(QLatin1String("{{"), QLatin1String("{"))
                .replace(QLatin1String("}}"), QLatin1String("}"));
        const std::vector<ClozeField> fields = ReadClozeFields(html);
        QCOMPARE(fields.size(), std::size_t(2));
        QCOMPARE(fields[0].type, QStringLiteral("SHORTANSWER"));
        QCOMPARE(fields[0].weight, 2);
        QCOMPARE(answerTexts(fields[0]), QStringList({answer, QStringLiteral("ok")}));
        QCOMPARE(fields[1].type, QStringLiteral("MULTICHOICE"));
        QCOMPARE(answerTexts(fields[1]), QStringList({QStringLiteral("нет"), answer}));
        QVERIFY(!fields[1].answers[0].right && fields[1].answers[1].right);
        // Outside the fields the text reads as written too, braces and all.
        const QString plain = QString::fromStdString(route::ClozeHtmlText(text));
        QVERIFY(ReadClozeFields(plain).empty());
        QCOMPARE(HtmlDecoded(plain), answer);
    }

    void numericalFields_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("negative") << qint64(-9);
        QTest::newRow("large") << qint64(1188);
    }
    void numericalFields()
    {
        QFETCH(qint64, value);
        const std::vector<ClozeField> fields =
            ReadClozeFields(QString::fromStdString(route::ClozeNumerical(1, value)));
        QCOMPARE(fields.size(), std::size_t(1));
        QCOMPARE(numericalValue(fields[0]), QString::number(value));
    }

    void everyQuestionAgainstTheKey_data()
    {
        QTest::addColumn<route::VariantOptions>("options");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("count");
        const auto options = [](route::Difficulty difficulty, bool negative, bool walkDiffers) {
            route::VariantOptions o;
            o.difficulty = difficulty;
            o.negative = negative;
            o.walkDiffers = walkDiffers;
            return o;
        };
        const int all = static_cast<int>(VariantsPerDifficulty);
        QTest::newRow("easy") << options(route::Difficulty::Easy, false, false) << quint64(11)
                              << all;
        QTest::newRow("medium") << options(route::Difficulty::Medium, false, false) << quint64(12)
                                << all;
        QTest::newRow("hard") << options(route::Difficulty::Hard, false, false) << quint64(13)
                              << all;
        QTest::newRow("Bellman-Ford")
            << options(route::Difficulty::Medium, true, false) << quint64(14) << all / 4;
        QTest::newRow("the walk arrives dearer")
            << options(route::Difficulty::Hard, false, true) << quint64(15) << all / 4;
    }
    void everyQuestionAgainstTheKey()
    {
        QFETCH(route::VariantOptions, options);
        QFETCH(quint64, seed);
        QFETCH(int, count);
        const std::vector<route::Variant> variants =
            variantsOf(options, seed, static_cast<std::size_t>(count));
        const QByteArray xml = report::SetQuizXml(variants, options.difficulty, seed);
        const std::vector<KeyRow> key = keyRows(report::answerKeyTsv(variants));

        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(xml);
        QVERIFY2(!utf8.hasError(), "not valid UTF-8");
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(!decoded.contains(QChar(QChar::ReplacementCharacter)));

        QString error;
        const std::vector<Question> questions = readQuiz(xml, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(questions.size(), variants.size() + 1);
        QCOMPARE(questions[0].type, QStringLiteral("category"));
        QCOMPARE(questions[0].category,
                 report::QuizCategory(options.difficulty, QString::number(seed)));
        QVERIFY(questions[0].category.startsWith(QStringLiteral("$course$/Дейкстра/")));

        int walksThatNeverArrive = 0;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            const Question& q = questions[i + 1];
            const KeyRow& row = key[i];
            const QString number = report::variantFileName(static_cast<int>(i + 1), count)
                                       .section(u'-', 1)
                                       .section(u'.', 0, 0);
            const QString where = QStringLiteral("variant %1").arg(i + 1);
            QCOMPARE(q.type, QStringLiteral("cloze"));
            QCOMPARE(q.name, QStringLiteral("Вариант %1 (зерно %2)").arg(number, row.at("зерно")));

            // The picture: named in the text, stored beside it, a PNG that decodes.
            QCOMPARE(q.fileName, QStringLiteral("variant-%1.png").arg(number));
            QCOMPARE(q.filePath, QStringLiteral("/"));
            QCOMPARE(q.fileEncoding, QStringLiteral("base64"));
            QVERIFY2(
                q.text.contains(QStringLiteral("<img src=\"@@PLUGINFILE@@/") + q.fileName + u'"'),
                qPrintable(where));
            QImage picture;
            QVERIFY2(picture.loadFromData(q.file, "PNG"), qPrintable(where));
            QCOMPARE(picture.size(), QSize(690, 570));

            // The edge list in the file's order, numbered.
            QStringList lines;
            static const QRegularExpression item(QStringLiteral("<li><code>(.*?)</code></li>"));
            for (auto it = item.globalMatch(q.text); it.hasNext();)
                lines.append(HtmlDecoded(it.next().captured(1)));
            QStringList fileLines;
            for (const std::string& line : variants[i].lines)
                fileLines.append(QString::fromStdString(line));
            QCOMPARE(lines, fileLines);
            QVERIFY(q.text.contains(QStringLiteral("<ol>")));

            const std::vector<ClozeField> fields = ReadClozeFields(q.text);
            QVERIFY2(fields.size() >= 4, qPrintable(where));
            int weights = 0;
            for (const ClozeField& field : fields)
                weights += field.weight;
            QCOMPARE(q.grade, weights);

            const QString shortFault = pathFault(fields[0], row.at("кратчайший путь"));
            QVERIFY2(shortFault.isEmpty(), qPrintable(where + ": " + shortFault));
            const QList<int> path = numbers(row.at("кратчайший путь"));
            QStringList spelt;
            for (const char* between : {" ", "-", ", ", "→"}) {
                QStringList parts;
                for (const int node : path)
                    parts.append(QString::number(node));
                spelt.append(parts.join(QString::fromUtf8(between)));
            }
            for (const QString& spelling : spelt)
                QVERIFY2(answerTexts(fields[0]).contains(spelling), qPrintable(spelling));
            QCOMPARE(numericalValue(fields[1]), row.at("стоимость кратчайшего"));

            // Each node's final distance, as the key's last labels give it.
            const QStringList nodes = tableNodes(q.text);
            QVERIFY(!nodes.contains(QStringLiteral("1")));
            QVERIFY2(fields.size() == std::size_t(nodes.size()) + 2 +
                                          (row.at("обход") == QStringLiteral("дошёл") ? 2 : 1),
                     qPrintable(where));
            for (qsizetype n = 0; n < nodes.size(); ++n) {
                const ClozeField& field = fields[static_cast<std::size_t>(2 + n)];
                const QString label = row.at(QStringLiteral("метка ") + nodes[n]);
                if (label == QStringLiteral("∞")) {
                    QVERIFY(answerTexts(field).contains(QStringLiteral("∞")));
                } else {
                    QCOMPARE(numericalValue(field), label.section(QStringLiteral(" / "), 0, 0));
                }
                QCOMPARE(field.weight, 1);
            }

            // The walk: its path and cost, or what it does instead.
            const std::size_t walkAt = 2 + static_cast<std::size_t>(nodes.size());
            if (row.at("обход") == QStringLiteral("дошёл")) {
                const ClozeField& walk = fields[walkAt];
                const QString shown = row.at("путь обхода").trimmed();
                QCOMPARE(walk.type, QStringLiteral("SHORTANSWER"));
                QVERIFY2(answerTexts(walk).contains(shown), qPrintable(where));
                // Beside the result box's text only the whole route it was cut from.
                for (const ClozeAnswer& answer : walk.answers) {
                    const QList<int> route = numbers(answer.text);
                    const QList<int> box = numbers(shown);
                    QVERIFY(answer.right);
                    QVERIFY2(route == box || (shown.size() >= 19 && route.size() > box.size() &&
                                              route.back() == 12),
                             qPrintable(where + ": " + answer.text));
                }
                QCOMPARE(numericalValue(fields[walkAt + 1]), row.at("стоимость обхода"));
            } else {
                ++walksThatNeverArrive;
                const ClozeField& choice = fields[walkAt];
                QCOMPARE(choice.type, QStringLiteral("MULTICHOICE"));
                QCOMPARE(choice.answers.size(), std::size_t(3));
                int right = 0;
                for (const ClozeAnswer& answer : choice.answers) {
                    QString said = answer.text;
                    said.remove(QStringLiteral(" без конца"));
                    // The key's sentence says what the walk does: the right choice in its
                    // words, neither of the others.
                    QCOMPARE(row.at("обход").contains(said), answer.right);
                    right += answer.right ? 1 : 0;
                }
                QCOMPARE(right, 1);
            }
        }
        if (!options.walkDiffers)
            QVERIFY2(walksThatNeverArrive > 0, "no walk that never arrives: the choice untested");
    }

    // The same set gives the same bytes.
    void sameSetSameFile()
    {
        const std::vector<route::Variant> variants = variantsOf({}, 7, 3);
        QCOMPARE(report::SetQuizXml(variants, route::Difficulty::Medium, 7),
                 report::SetQuizXml(variants, route::Difficulty::Medium, 7));
    }
};

QTEST_MAIN(QuizXmlTest)
#include "quiz_xml_test.moc"
