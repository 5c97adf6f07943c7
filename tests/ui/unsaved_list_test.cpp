// The edge list and the file it came from: a list typed and never saved is not dropped
// without a question, and the report names the file only while the list is its text.
#include "form_test.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

const QString Example = QStringLiteral("1,2=7;\n1,3=9;\n2,12=5;");
const QString Question = QStringLiteral("Сохранить изменения в списке?");

QString data(const QString& name)
{
    return QStringLiteral(DEYROUTE_FORMATS_DATA "/") + name;
}

} // namespace

class UnsavedListTest : public FormTest
{
    Q_OBJECT

public:
    explicit UnsavedListTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const QString& name) const { return dir_->filePath(name); }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void type(const QString& text)
    {
        QTextCursor cursor(form_->Memo1->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    // Runs one step of a row: "type X", "undo", "open NAME", "import NAME", "save NAME",
    // "variant".
    void run(const QString& step)
    {
        const QString what = step.section(' ', 0, 0);
        const QString arg = step.section(' ', 1);
        if (what == "type") {
            type(arg);
        } else if (what == "undo") {
            form_->Memo1->undo();
        } else if (what == "open" || what == "import" || what == "save") {
            prompter_.answers = {what == "import" ? data(arg) : path(arg)};
            (what == "save" ? form_->N3 : form_->N2)->trigger();
        } else {
            form_->newVariant(482913);
        }
    }

    QString pdfText(const QString& pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        write("a.dey", "1,2=7;\r\n2,12=5;");
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        form_.reset();
        dir_.reset();
    }

    // Whether «Выход» asks, after the steps: only a list that differs from what was opened
    // or saved last (an empty box before any file) has anything to lose.
    void exitAsksOnlyForAChangedList_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("asked");

        QTest::newRow("nothing typed") << QStringList{} << false;
        QTest::newRow("typed, never saved") << QStringList{"type 1,2=7;"} << true;
        QTest::newRow("typed and undone") << QStringList{"type 1,2=7;", "undo"} << false;
        QTest::newRow("opened, untouched") << QStringList{"open a.dey"} << false;
        QTest::newRow("opened, then typed into")
            << QStringList{"open a.dey", "type 3,4=1;"} << true;
        QTest::newRow("opened, typed into, undone")
            << QStringList{"open a.dey", "type x", "undo"} << false;
        QTest::newRow("typed, then saved") << QStringList{"type 1,2=7;", "save b.dey"} << false;
        QTest::newRow("imported, untouched") << QStringList{"import ten-matrix.csv"} << false;
        QTest::newRow("a new variant") << QStringList{"variant"} << true;
    }

    void exitAsksOnlyForAChangedList()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, asked);
        for (const QString& step : steps)
            run(step);
        QVERIFY(prompter_.saveQuestions.isEmpty());
        form_->N5->trigger();
        QCOMPARE(prompter_.saveQuestions.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(prompter_.saveQuestions[0].text, Question);
            QCOMPARE(prompter_.saveQuestions[0].owner, form_.get());
        }
        QVERIFY(!form_->isVisible());
    }

    // The answers, on «Выход» and on the window's own close button alike.
    void answersToTheQuestion_data()
    {
        QTest::addColumn<bool>("exitItem"); // «Выход», or the window's close button
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveChosen"); // a name given in the save dialog
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");

        using platform::SaveChoice;
        for (const bool item : {true, false}) {
            const char* how = item ? "Выход" : "close button";
            QTest::addRow("%s, Отмена: the window stays", how)
                << item << int(SaveChoice::Cancel) << false << false << false;
            QTest::addRow("%s, Не сохранять: closed", how)
                << item << int(SaveChoice::Discard) << false << true << false;
            QTest::addRow("%s, Сохранить: saved, closed", how)
                << item << int(SaveChoice::Save) << true << true << true;
            QTest::addRow("%s, Сохранить, the dialog cancelled: the window stays", how)
                << item << int(SaveChoice::Save) << false << false << false;
        }
    }

    void answersToTheQuestion()
    {
        QFETCH(bool, exitItem);
        QFETCH(int, answer);
        QFETCH(bool, saveChosen);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        type(Example);
        prompter_.saveAnswers = {platform::SaveChoice(answer)};
        if (saveChosen)
            prompter_.answers = {path("saved.dey")};
        if (exitItem)
            form_->N5->trigger();
        else
            form_->close();
        QCOMPARE(prompter_.saveQuestions.size(), 1);
        QCOMPARE(form_->isVisible(), !closed);
        QCOMPARE(form_->Memo1->toPlainText(), Example);
        QCOMPARE(QFile::exists(path("saved.dey")), written);
    }

    // Open over a typed list asks before it replaces it; an import is one edit that Undo
    // takes back, and asks nothing.
    void openOverATypedList_data()
    {
        QTest::addColumn<QString>("step"); // an open or an import
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");

        using platform::SaveChoice;
        QTest::newRow("an edge list, Отмена: the list stays")
            << "open a.dey" << int(SaveChoice::Cancel) << true << false;
        QTest::newRow("an edge list, Не сохранять: opened")
            << "open a.dey" << int(SaveChoice::Discard) << true << true;
        QTest::newRow("a file that cannot be opened: nothing asked")
            << "open missing.dey" << int(SaveChoice::Discard) << false << false;
        QTest::newRow("a matrix: imported without a question")
            << "import ten-matrix.csv" << int(SaveChoice::Cancel) << false << true;
    }

    void openOverATypedList()
    {
        QFETCH(QString, step);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        type(Example);
        prompter_.saveAnswers = {platform::SaveChoice(answer)};
        run(step);
        QCOMPARE(prompter_.saveQuestions.size(), asked ? 1 : 0);
        QCOMPARE(form_->Memo1->toPlainText() != Example, replaced);
    }

    // The report's heading names the file only while the list is the file's text.
    void reportNamesTheFileOnlyWhileTheListIsIts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("heading");

        QTest::newRow("never in a file") << QStringList{"type 1,12=5;"} << "Файл: без имени";
        QTest::newRow("opened") << QStringList{"open a.dey"} << "Файл: a.dey";
        QTest::newRow("opened, retyped") << QStringList{"open a.dey", "type 3,4=1;"}
                                         << "Список изменён после открытия файла a.dey";
        QTest::newRow("opened, retyped, undone")
            << QStringList{"open a.dey", "type 3,4=1;", "undo"} << "Файл: a.dey";
        QTest::newRow("saved, then changed") << QStringList{"type 1,12=5;", "save b.dey", "type x"}
                                             << "Список изменён после сохранения в файл b.dey";
        QTest::newRow("imported, retyped") << QStringList{"import ten-matrix.csv", "type 3,4=1;"}
                                           << "Список изменён после открытия файла ten-matrix.csv";
    }

    void reportNamesTheFileOnlyWhileTheListIsIts()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, heading);
        for (const QString& step : steps)
            run(step);
        prompter_.answers = {path("report.pdf")};
        form_->saveReport();
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
        const QString text = pdfText(path("report.pdf"));
        QVERIFY2(text.contains(heading), qPrintable(text.left(200)));
        if (!heading.startsWith("Файл:"))
            QVERIFY2(!text.contains("Файл:"), qPrintable(text.left(200)));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<UnsavedListTest>(argc, argv);
}

#include "unsaved_list_test.moc"
