#include "form_test.h"
#include "picture/graph_view.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "report/edge_list_text.h"
#include "report/report_row.h"
#include "ui/Unit1.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

// The report says what the window would show: each file opened in the window and run
// with Execute, against the report's line for it.
class ReportAgreementTest : public FormTest
{
    Q_OBJECT

public:
    explicit ReportAgreementTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    QTemporaryDir dir_;

    // Runs a command as the window's button or menu would, errors to the error box;
    // the error box's text, or nothing.
    QString runCommand(const std::function<void()>& command)
    {
        prompter_.reset();
        platform::Application::instance().runCommand(command);
        return prompter_.messages.isEmpty() ? QString() : prompter_.messages.last().text;
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.dey")));
        // Texts where the box's lines are not simply the file's lines.
        write("paragraph_separator.dey", QStringLiteral("1,2=7;\u20292,12=5;").toUtf8());
        write("line_separator.dey", QStringLiteral("1,12=5;\u20282,12=5;").toUtf8());
        write("frame_marks.dey", QStringLiteral("1,2=7;\uFDD02,3=1;\uFDD13,12=5;").toUtf8());
        write("lone_cr.dey", "1,2=7;\r2,12=5;\r");
        write("nul_in_line.dey", QByteArray("1,12=5", 6) + QByteArray(1, '\0') + "7;\n");
        write("empty.dey", "");
        write("only_breaks.dey", "\n\n\n");
        QByteArray late;
        for (int i = 0; i < 25; ++i)
            late += "\r\n";
        write("edge_on_line_26.dey", late + "1,12=5;");
        write("edge_on_line_25.dey", late.mid(2) + "1,12=5;");
    }

    void init() { QVERIFY(openWindow()); }

    void cleanup() { form_.reset(); }

    void reportSaysWhatTheWindowShows_data()
    {
        QTest::addColumn<QString>("file");
        const QDir data(QStringLiteral(DEYROUTE_REPORT_DATA));
        for (const QString& name : data.entryList({QStringLiteral("*.dey")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << data.filePath(name);
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << dir_.filePath(name);
        QTest::newRow("folder") << dir_.filePath("folder.dey");
        QTest::newRow("missing file") << dir_.filePath("missing.dey");
    }

    void reportSaysWhatTheWindowShows()
    {
        QFETCH(QString, file);
        const report::ReportRow row = report::reportEdgeListFile(file);
        QCOMPARE(row.file, file);

        const QString openError = runCommand([&] { form_->openEdgeListFile(file); });
        QCOMPARE(row.fileRead, openError.isEmpty());
        if (!row.fileRead) {
            QCOMPARE(row.walk, openError);
            QVERIFY(row.path.isEmpty() && row.cost.isEmpty() && row.shortestPath.isEmpty() &&
                    row.shortestCost.isEmpty());
            return;
        }
        // The lines Execute reads, as the box holds them.
        const std::vector<std::string> lines = report::edgeListLines(platform::loadTextFile(file));
        for (int i = 0; i < 25; ++i) {
            const std::string expected =
                static_cast<std::size_t>(i) < lines.size() ? lines[i] : std::string();
            QCOMPARE(form_->Memo1->line(i).toStdString(), expected);
        }

        const QString previousLabel = QStringLiteral("Минимальная стоимость: 1");
        form_->Label1->setText(previousLabel);
        const QString executeError = runCommand([&] { form_->Button1Click(); });
        QCOMPARE(form_->Memo2->toPlainText(), row.path);
        if (executeError.isEmpty()) {
            QCOMPARE(row.walk, QStringLiteral("дошёл"));
            QCOMPARE(form_->Label1->text(), "Минимальная стоимость: " + row.cost);
        } else {
            // A file with nothing but blank lines: the report adds why, the window's box
            // holds no file to speak of.
            const bool blank = platform::loadTextFile(file).trimmed().isEmpty();
            QCOMPARE(row.walk, blank ? executeError.chopped(1) +
                                           QStringLiteral(": в файле нет ни одной ветви.")
                                     : executeError);
            QCOMPARE(form_->Label1->text(), previousLabel);
            QVERIFY(row.cost.isEmpty());
        }

        const QString shortest =
            row.shortestCost.isEmpty()
                ? row.shortestPath
                : "Кратчайший путь: " + row.shortestPath + ", стоимость " + row.shortestCost;
        QCOMPARE(form_->GraphView1->shortestPathText(), shortest);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<ReportAgreementTest>(argc, argv);
}

#include "report_agreement_test.moc"
