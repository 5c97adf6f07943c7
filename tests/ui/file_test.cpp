#include "form_test.h"
#include "picture/graph_view.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

const QString Example = QStringLiteral("1,2=7;\n1,3=9;\n2,12=5;");

QString systemError(int error)
{
    return qt_error_string(error);
}

} // namespace

class FileCommandsTest : public FormTest
{
    Q_OBJECT

public:
    explicit FileCommandsTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const QString& name) const { return dir_->filePath(name); }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    void open(const QString& file)
    {
        prompter_.answers = {file};
        form_->N2->trigger();
    }

    void save(const QString& file)
    {
        prompter_.answers = {file};
        form_->N3->trigger();
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        form_.reset();
        dir_.reset();
    }

    void dialogsOfferTheEdgeListFilterFirst()
    {
        form_->N2->trigger();
        form_->N3->trigger();
        QCOMPARE(prompter_.dialogs.size(), 2);
        QCOMPARE(prompter_.dialogs[0].kind, platform::FileDialogKind::Open);
        QCOMPARE(prompter_.dialogs[1].kind, platform::FileDialogKind::Save);
        for (const auto& dialog : prompter_.dialogs) {
            QCOMPARE(dialog.filterName, QStringLiteral("Ветви и пути *.dey"));
            QCOMPARE(dialog.patterns, QStringList{"*.dey"});
            QCOMPARE(dialog.fileName, QString());
            QCOMPARE(dialog.owner, form_.get());
        }
        // Open also reads graph files; Save writes only edge lists.
        QCOMPARE(prompter_.dialogs[0].moreFilters,
                 (QStringList{"Матрица весов или список ветвей CSV *.csv *.txt (*.csv *.txt)",
                              "Граф Graphviz *.dot *.gv (*.dot *.gv)",
                              "Попытка «Проверь себя» *.deyattempt (*.deyattempt)",
                              "Все файлы *.* (*)"}));
        QCOMPARE(prompter_.dialogs[1].moreFilters, QStringList());
    }

    void eachDialogOffersTheNameChosenLast()
    {
        form_->Memo1->setPlainText(Example);
        save(path("saved.dey"));
        open(path("saved.dey"));
        save(path("other.dey"));
        form_->N2->trigger();
        form_->N3->trigger();
        QCOMPARE(prompter_.dialogs[3].fileName, path("saved.dey"));
        QCOMPARE(prompter_.dialogs[4].fileName, path("other.dey"));
    }

    // The report and the picture are offered under the edge list's name beside its file,
    // the picture in the format saved last; before any file, under no name.
    void exportsAreOfferedTheEdgeListsName_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("offered");

        QTest::newRow("report, nothing opened") << QStringList{} << "report"
                                                << "";
        QTest::newRow("picture, nothing opened") << QStringList{} << "picture"
                                                 << "";
        QTest::newRow("report of the file opened") << QStringList{"open 28_random.dey"} << "report"
                                                   << "28_random.pdf";
        QTest::newRow("picture of the file opened")
            << QStringList{"open 28_random.dey"} << "picture"
            << "28_random.svg";
        QTest::newRow("report of the file saved")
            << QStringList{"open 28_random.dey", "save копия.dey"} << "report"
            << "копия.pdf";
        QTest::newRow("picture after a PNG")
            << QStringList{"picture граф.png", "open 28_random.dey"} << "picture"
            << "28_random.png";
        QTest::newRow("report chosen since the file opened")
            << QStringList{"open 28_random.dey", "report отчёт.pdf"} << "report"
            << "отчёт.pdf";
    }

    void exportsAreOfferedTheEdgeListsName()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(QString, offered);
        write(path("28_random.dey"), "1,2=7;\r\n2,12=5;\r\n");
        const auto run = [this](const QString& what) {
            if (what == "report")
                form_->saveReport();
            else
                form_->GraphView1->savePicture();
        };
        for (const QString& step : before) {
            const QString what = step.section(' ', 0, 0);
            const QString name = path(step.section(' ', 1));
            if (what == "open") {
                open(name);
            } else if (what == "save") {
                save(name);
            } else {
                prompter_.answers = {name};
                run(what);
            }
        }
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(prompter_.messages.value(0).text));
        run(command);
        QCOMPARE(prompter_.dialogs.last().fileName, offered.isEmpty() ? QString() : path(offered));
    }

    void cancelChangesNothing()
    {
        form_->Memo1->setPlainText(Example);
        form_->N2->trigger();
        form_->N3->trigger();
        QCOMPARE(form_->Memo1->toPlainText(), Example);
        QVERIFY(QDir(dir_->path()).isEmpty());
        QVERIFY(prompter_.messages.isEmpty());
    }

    // Save writes CR LF between lines and nothing at the end that the text lacks; Open
    // gives the same text back.
    void saveThenOpenGivesTheTextBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("no final line break")
            << Example << QByteArray("1,2=7;\r\n1,3=9;\r\n2,12=5;");
        QTest::newRow("final line break") << "1,2=7;\n" << QByteArray("1,2=7;\r\n");
        QTest::newRow("empty lines kept")
            << "1,2=7;\n\n\n2,12=5;" << QByteArray("1,2=7;\r\n\r\n\r\n2,12=5;");
        QTest::newRow("Cyrillic comment in UTF-8")
            << "1,12=5;\nграф из задачи"
            << QByteArray("1,12=5;\r\n\xd0\xb3\xd1\x80\xd0\xb0\xd1\x84 "
                          "\xd0\xb8\xd0\xb7 \xd0\xb7\xd0\xb0\xd0\xb4\xd0\xb0"
                          "\xd1\x87\xd0\xb8");
        QTest::newRow("empty text") << "" << QByteArray();
    }

    void saveThenOpenGivesTheTextBack()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        form_->Memo1->setPlainText(text);
        save(path("graph.dey"));
        QCOMPARE(bytesOf(path("graph.dey")), bytes);

        form_->Memo1->setPlainText("something else");
        open(path("graph.dey"));
        QCOMPARE(form_->Memo1->toPlainText(), text);
        QVERIFY(prompter_.messages.isEmpty());
    }

    void openAcceptsFilesFromAnySystem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("LF only") << QByteArray("1,2=7;\n2,12=5;\n") << "1,2=7;\n2,12=5;\n";
        QTest::newRow("CR only") << QByteArray("1,2=7;\r2,12=5;") << "1,2=7;\n2,12=5;";
        QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd\n\re") << "a\nb\nc\nd\n\ne";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("Windows-1251 Cyrillic")
            << QByteArray("1,12=5;\r\n\xe3\xf0\xe0\xf4 \xb8\xeb\xea\xe8") << "1,12=5;\nграф ёлки";
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xef\xbb\xbf\xd0\xb3\xd1\x80\xd0\xb0\xd1\x84") << "граф";
        QTest::newRow("cut-off UTF-8 is Windows-1251") << QByteArray("1,2=7;\xd0") << "1,2=7;Р";
        QTest::newRow("odd bytes") << QByteArray("\x98\x80\xff") << QString::fromUtf16(u"\u0098Ђя");
    }

    void openAcceptsFilesFromAnySystem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        write(path("old.dey"), bytes);
        form_->Memo1->setPlainText("to be replaced");
        open(path("old.dey"));
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
        QCOMPARE(form_->Memo1->toPlainText(), text);
    }

    // A NUL byte reaches the edge list reader as NUL, which ends a field.
    void openedNulByteReadsAsNul()
    {
        write(path("nul.dey"), QByteArray("1,12=5\0x\r\n", 10));
        open(path("nul.dey"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
        QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("1 12"));
    }

    void nameWithoutExtensionIsUsedAsTyped()
    {
        form_->Memo1->setPlainText(Example);
        save(path("graph"));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"graph"});
    }

    void saveReplacesAFileKeepingItsPermissions()
    {
        write(path("graph.dey"), "old content, longer than the new one");
        QFile::setPermissions(path("graph.dey"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        form_->Memo1->setPlainText("1,12=5;");
        save(path("graph.dey"));
        QCOMPARE(bytesOf(path("graph.dey")), QByteArray("1,12=5;"));
        QCOMPARE(QFile::permissions(path("graph.dey")), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadGroup | QFile::ReadUser |
                                                            QFile::WriteUser);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"graph.dey"});
    }

    // A failed Open shows the error box and leaves the edge list as it was.
    void failedOpenLeavesTheEdgeList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing file") << "missing.dey"
                                      << "Cannot open file \"%1\". " + systemError(ENOENT) + ".";
        QTest::newRow("a folder") << "folder.dey"
                                  << "Cannot open file \"%1\". " + systemError(EISDIR) + ".";
        QTest::newRow("missing folder") << "nowhere/x.dey"
                                        << "Cannot open file \"%1\". " + systemError(ENOENT) + ".";
    }

    void failedOpenLeavesTheEdgeList()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(QDir(dir_->path()).mkdir("folder.dey"));
        form_->Memo1->setPlainText(Example);
        open(path(name));
        QCOMPARE(lastMessage(), message.arg(path(name)));
        QCOMPARE(prompter_.messages.last().icon, platform::MessageIcon::Stop);
        QCOMPARE(form_->Memo1->toPlainText(), Example);
    }

    void fileOverTheCapacityIsRefused()
    {
        QByteArray full(platform::TextBoxCapacity, 'x');
        for (qsizetype i = 7; i < full.size(); i += 8)
            full[i] = '\n';
        write(path("full.dey"), full);
        write(path("over.dey"), full + "x");

        form_->Memo1->setPlainText(Example);
        open(path("over.dey"));
        QCOMPARE(lastMessage(), QStringLiteral("Text exceeds memo capacity."));
        QCOMPARE(form_->Memo1->toPlainText(), Example);

        open(path("full.dey"));
        QCOMPARE(prompter_.messages.size(), 1);
        QCOMPARE(form_->Memo1->toPlainText().size(), full.size());
    }

    // A failed Save shows the error box and writes nothing.
    void failedSaveWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing folder")
            << "nowhere/x.dey"
            << "Cannot create file \"%1\". " + systemError(ENOENT) + ".";
        QTest::newRow("a folder of that name")
            << "folder.dey"
            << "Cannot create file \"%1\". " + systemError(EISDIR) + ".";
    }

    void failedSaveWritesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(QDir(dir_->path()).mkdir("folder.dey"));
        form_->Memo1->setPlainText(Example);
        save(path(name));
        QCOMPARE(lastMessage(), message.arg(path(name)));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
        QVERIFY(QDir(path("folder.dey")).isEmpty());
    }

    // The two cases below need an ordinary user: root may read and write anything.
    void unreadableFileCannotBeOpened()
    {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        write(path("secret.dey"), "1,12=5;");
        QFile::setPermissions(path("secret.dey"), QFileDevice::Permissions());
        form_->Memo1->setPlainText(Example);
        open(path("secret.dey"));
        QCOMPARE(lastMessage(),
                 "Cannot open file \"" + path("secret.dey") + "\". " + systemError(EACCES) + ".");
        QCOMPARE(form_->Memo1->toPlainText(), Example);
    }

    void readOnlyTargetKeepsItsContent()
    {
        if (geteuid() == 0)
            QSKIP("root writes every file");
        write(path("kept.dey"), "1,12=5;");
        QFile::setPermissions(path("kept.dey"), QFile::ReadOwner | QFile::ReadUser);
        form_->Memo1->setPlainText(Example);
        save(path("kept.dey"));
        QCOMPARE(lastMessage(),
                 "Cannot create file \"" + path("kept.dey") + "\". " + systemError(EACCES) + ".");
        QCOMPARE(bytesOf(path("kept.dey")), QByteArray("1,12=5;"));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"kept.dey"});
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<FileCommandsTest>(argc, argv);
}

#include "file_test.moc"
