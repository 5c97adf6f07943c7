// A practice handed in from its window and taken up again: saved with Ctrl+S under the
// student's name (asked once), opened from the file as Open, a drop or the command line
// open it, carried on and saved again; a file edited by hand refused with nothing changed.
#include "form_test.h"

#include "formats/attempt_file.h"
#include "platform/language.h"
#include "ui/practice_model.h"
#include "ui/practice_table.h"
#include "ui/practice_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString TenEdgeExample = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");

// Columns: «Постоянный», then nodes 1, 2, 3, 4, 5, 6, 12; empty where the copy stays.
const QList<QStringList> TenEdgeSteps = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "", "22 / 2", "", "", ""},
    {"3", "", "", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "", "", "", "20 / 6", "", ""},
    {"4", "", "", "", "", "", "", ""},
    {"5", "", "", "", "", "", "", "29 / 5"},
    {"12", "", "", "", "", "", "", ""},
};

// Speaks `language`, as the menu does: the windows hear of it from the event loop.
void speak(platform::Language language)
{
    platform::UseLanguage(language);
    QCoreApplication::processEvents();
}

route::AttemptRecord recordIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const AttemptFileContent content = ReadAttemptBytes(file.readAll());
    return content.record ? *content.record : route::AttemptRecord{};
}

} // namespace

class AttemptWindowTest : public FormTest
{
    Q_OBJECT

public:
    explicit AttemptWindowTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    QTemporaryDir dir_;

    PracticeWindow* practice() const { return form_->practiceWindow(); }

    void writeSteps(int from, int to)
    {
        PracticeModel* model = practice()->model();
        for (int step = from; step < to; ++step) {
            const int row = model->session().rowToWrite();
            const QStringList& cells = TenEdgeSteps[step];
            for (int column = 0; column < cells.size(); ++column) {
                if (!cells[column].isEmpty())
                    model->setData(model->index(row, column), cells[column], Qt::EditRole);
            }
            practice()->checkStep();
        }
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void init()
    {
        QSettings().remove(QStringLiteral("attempt"));
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        form_.reset();
        speak(platform::Language::Russian);
    }

    void savedOpenedCarriedOnSavedAgain()
    {
        form_->Memo1->setPlainText(TenEdgeExample);
        form_->showPractice();
        QVERIFY(practice());
        writeSteps(0, 3);
        const QString score = practice()->score()->text();

        const QString first = dir_.filePath(QStringLiteral("first.deyattempt"));
        prompter_.studentAnswers.append(platform::StudentAnswer{"Иванов Иван", "1001"});
        prompter_.answers.append(first);
        QApplication::setActiveWindow(practice());
        QVERIFY(QTest::qWaitForWindowActive(practice()));
        practice()->table()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompter_.studentRequests.size(), 1);
        QVERIFY(
            prompter_.dialogs.last().fileName.endsWith(QStringLiteral("ivanov-ivan.deyattempt")));
        const route::AttemptRecord saved = recordIn(first);
        QCOMPARE(saved.studentName, std::string("Иванов Иван"));
        QCOMPARE(saved.studentId, std::string("1001"));
        QCOMPARE(saved.lines.size(), std::size_t(10));
        QCOMPARE(saved.rightFirstTry, 3);
        QVERIFY(!saved.finished);
        QVERIFY(route::SummaryOf(saved, "f").read);
        QVERIFY(!saved.seed); // typed, not a variant

        // At home: another list in the box, the file opened; the practice as it was left.
        practice()->close();
        form_->Memo1->setPlainText(QStringLiteral("1,12=5"));
        form_->openEdgeListFile(first);
        QCOMPARE(form_->Memo1->toPlainText(), TenEdgeExample);
        QVERIFY(practice());
        QCOMPARE(practice()->model()->rowCount(), 4);
        QCOMPARE(practice()->score()->text(), score);

        writeSteps(3, 7);
        const QString second = dir_.filePath(QStringLiteral("second.deyattempt"));
        prompter_.answers.append(second);
        practice()->saveAttemptButton()->click();
        QCOMPARE(prompter_.studentRequests.size(), 1); // remembered
        const route::AttemptRecord done = recordIn(second);
        QVERIFY(done.finished);
        QCOMPARE(done.rightFirstTry, 7);
        QCOMPARE(done.tries, 7);
        QCOMPARE(done.started, saved.started); // the attempt's own start, kept through the file
        QVERIFY(route::SummaryOf(done, "f").read);
        QVERIFY(prompter_.messages.isEmpty());
    }

    // «Новый вариант» gives the attempt its seed; a cancelled name saves nothing.
    void aVariantsSeedAndACancelledName()
    {
        form_->newVariant(482913);
        form_->showPractice();
        const QString path = dir_.filePath(QStringLiteral("variant.deyattempt"));
        prompter_.answers.append(path);
        practice()->saveAttemptButton()->click(); // no name given: nothing asked further
        QCOMPARE(prompter_.dialogs.size(), 0);
        QVERIFY(!QFile::exists(path));
        prompter_.studentAnswers.append(platform::StudentAnswer{"Петрова Анна", ""});
        practice()->saveAttemptButton()->click();
        QCOMPARE(recordIn(path).seed, std::optional<std::uint64_t>(482913));
        QCOMPARE(recordIn(path).studentName, std::string("Петрова Анна"));
    }

    void anEditedFileChangesNothing()
    {
        form_->Memo1->setPlainText(TenEdgeExample);
        form_->showPractice();
        writeSteps(0, 2);
        const QString path = dir_.filePath(QStringLiteral("edited.deyattempt"));
        prompter_.studentAnswers.append(platform::StudentAnswer{"Иванов Иван", "1001"});
        prompter_.answers.append(path);
        practice()->saveAttemptButton()->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        bytes.replace("\"rightFirstTry\": 2", "\"rightFirstTry\": 7");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        form_->Memo1->setPlainText(QStringLiteral("1,12=5"));
        platform::Application::instance().runCommand([&] { form_->openEdgeListFile(path); });
        QVERIFY2(lastMessage().contains(QStringLiteral("файл изменён не программой")),
                 qPrintable(lastMessage()));
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,12=5"));
    }

    // An attempt file is data: the same work saved in the English window and in the Russian
    // one gives the same file but for the student and the times; each opens in the other
    // language as it was left, said in that language, and a teacher collects both alike in
    // either.
    void attemptsCrossTheLanguages()
    {
        const QString folder = dir_.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkpath(folder));
        struct Student
        {
            platform::Language language;
            platform::StudentAnswer who;
            QString file;
        };
        const QList<Student> students = {
            {platform::Language::English, {"Smith John", "2001"}, "smith.deyattempt"},
            {platform::Language::Russian, {"Иванов Иван", "2002"}, "ivanov.deyattempt"},
        };
        // The score each window showed of the work as it was saved.
        QMap<platform::Language, QString> scores;
        std::vector<route::AttemptRecord> saved;
        for (const Student& student : students) {
            form_.reset();
            QSettings().remove(QStringLiteral("attempt"));
            speak(student.language);
            QVERIFY(openWindow());
            form_->Memo1->setPlainText(TenEdgeExample);
            form_->showPractice();
            QVERIFY(practice());
            // Step 0 right; step 1 with node 4's label wrong, then mended; step 2 right.
            writeSteps(0, 1);
            PracticeModel* model = practice()->model();
            model->setData(model->index(1, 0), QStringLiteral("2"), Qt::EditRole);
            model->setData(model->index(1, 4), QStringLiteral("21 / 2"), Qt::EditRole);
            practice()->checkStep();
            model->setData(model->index(1, 4), QStringLiteral("22 / 2"), Qt::EditRole);
            practice()->checkStep();
            writeSteps(2, 3);
            prompter_.studentAnswers.append(student.who);
            prompter_.answers.append(QDir(folder).filePath(student.file));
            practice()->saveAttemptButton()->click();
            QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
            scores[student.language] = practice()->score()->text();
            saved.push_back(recordIn(QDir(folder).filePath(student.file)));
            QVERIFY(route::SummaryOf(saved.back(), "f").read);
        }
        // The same but for who and when.
        route::AttemptRecord english = saved[0];
        route::AttemptRecord russian = saved[1];
        for (route::AttemptRecord* record : {&english, &russian}) {
            record->studentName = record->studentId = record->started = record->saved = "-";
            record->check = route::AttemptCheckValue(*record);
        }
        QCOMPARE(english.check, russian.check);
        QCOMPARE(english.rows.size(), std::size_t(4));
        QCOMPARE(english.rows[1].tries.size(), std::size_t(2));

        QVERIFY(!scores[platform::Language::English].contains(
            QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))));
        QCOMPARE(
            scores[platform::Language::Russian],
            QStringLiteral("Верно с первой попытки: 2 из 7 шагов · попыток: 4 · подсказок: 0"));

        // Each opened in the other language, as it was left: said as the window that speaks
        // it said it of the same work.
        for (const Student& student : students) {
            form_.reset();
            const platform::Language other = student.language == platform::Language::English
                                                 ? platform::Language::Russian
                                                 : platform::Language::English;
            speak(other);
            QVERIFY(openWindow());
            form_->openEdgeListFile(QDir(folder).filePath(student.file));
            QVERIFY(practice());
            QCOMPARE(practice()->model()->rowCount(), 4);
            QCOMPARE(practice()->score()->text(), scores[other]);
            QCOMPARE(practice()->model()->index(1, 4).data(Qt::EditRole).toString(),
                     QStringLiteral("22 / 2"));
        }

        // Collected in Russian and in English: the same rows but for the words.
        QMap<QString, QStringList> collected;
        for (const QString& lang : {QStringLiteral("ru"), QStringLiteral("en")}) {
            QProcess collect;
            collect.start(QStringLiteral(DEYROUTE_PROGRAM), {"--lang", lang, "--collect", folder});
            QVERIFY(collect.waitForFinished(60000));
            QCOMPARE(collect.exitCode(), 0);
            QStringList lines = QString::fromUtf8(collect.readAllStandardOutput()).split(u'\n');
            lines.removeAll(QString());
            QCOMPARE(lines.size(), 3);
            collected[lang] = lines.mid(1);
        }
        QCOMPARE(collected["ru"].size(), 2);
        for (int i = 0; i < 2; ++i) {
            QStringList ru = collected["ru"][i].split(u'\t');
            QStringList en = collected["en"][i].split(u'\t');
            QCOMPARE(ru.size(), en.size());
            // Two columns are words: «решение показано» and «закончена».
            QCOMPARE(ru.value(7) + ru.value(8), QStringLiteral("нетнет"));
            QCOMPARE(en.value(7) + en.value(8), QStringLiteral("nono"));
            for (QStringList* row : {&ru, &en})
                row->remove(7, 2);
            QCOMPARE(ru, en);
        }
        QVERIFY(collected["ru"].join(u'\n').contains(QStringLiteral("Smith John\t2001\t")));
        QVERIFY(collected["ru"].join(u'\n').contains(QStringLiteral("Иванов Иван\t2002\t")));
    }

    // End to end: a variant the generator wrote, practised in the window, saved, opened
    // again and totalled by the collector.
    void aGeneratedVariantPractisedAndCollected()
    {
        const QString set = dir_.filePath(QStringLiteral("set"));
        QProcess generate;
        generate.start(QStringLiteral(DEYROUTE_PROGRAM),
                       {"--generate", "1", "--seed", "7", "--out", set});
        QVERIFY(generate.waitForFinished(60000));
        QCOMPARE(generate.exitCode(), 0);
        form_->openEdgeListFile(set + QStringLiteral("/variant-01.dey"));
        form_->showPractice();
        PracticeModel* model = practice()->model();
        // A first row half typed and checked, then every row shown as a hint.
        model->setData(model->index(0, 0), QStringLiteral("1"), Qt::EditRole);
        practice()->checkStep();
        while (!model->session().finished())
            practice()->showStep();
        const int rows = model->rowCount();
        const QString score = practice()->score()->text();

        const QString path = dir_.filePath(QStringLiteral("practised.deyattempt"));
        prompter_.studentAnswers.append(platform::StudentAnswer{"Щукина Юлия", "1003"});
        prompter_.answers.append(path);
        practice()->saveAttemptButton()->click();
        practice()->close();
        form_->Memo1->setPlainText(QStringLiteral("1,12=5"));
        form_->openEdgeListFile(path);
        QCOMPARE(practice()->model()->rowCount(), rows);
        QCOMPARE(practice()->score()->text(), score);

        QProcess collect;
        collect.start(QStringLiteral(DEYROUTE_PROGRAM), {"--collect", path});
        QVERIFY(collect.waitForFinished(60000));
        QCOMPARE(collect.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(collect.readAllStandardOutput()).split(u'\n');
        const QStringList row = lines.value(1).split(u'\t');
        QCOMPARE(row.value(0), QStringLiteral("Щукина Юлия"));
        QCOMPARE(row.value(1), QStringLiteral("1003"));
        QCOMPARE(row.value(4), QString::number(rows)); // steps
        QCOMPARE(row.value(5), QStringLiteral("1"));   // the one try
        QCOMPARE(row.value(6), QString::number(rows)); // hints
        QCOMPARE(row.value(8), QStringLiteral("да"));  // finished
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<AttemptWindowTest>(argc, argv);
}

#include "attempt_window_test.moc"
