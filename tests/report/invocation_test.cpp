#include "report/invocation.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using Action = report::Invocation::Action;
using Arguments = std::vector<std::string>;

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Arguments)

// What each command line asks for, decided before anything of the window's is started: a
// mistyped option must never open a window, and a file's name must never be taken for an
// option or an option for a file's name.
class InvocationTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Arguments>("files");
        QTest::addColumn<Arguments>("qtArguments");
        QTest::addColumn<QString>("error");

        const Action window = Action::OpenWindow;
        const Action report = Action::Report;
        const Action usage = Action::UsageError;
        QTest::newRow("nothing: the empty window")
            << Arguments{} << window << Arguments{} << Arguments{} << QString();
        QTest::newRow("a file") << Arguments{"lab.dey"} << window << Arguments{"lab.dey"}
                                << Arguments{} << QString();
        QTest::newRow("a file manager's path")
            << Arguments{"/home/ученик/Рабочий стол/лаб 1.dey"} << window
            << Arguments{"/home/ученик/Рабочий стол/лаб 1.dey"} << Arguments{} << QString();
        QTest::newRow("\"-\" alone is a file")
            << Arguments{"-"} << window << Arguments{"-"} << Arguments{} << QString();
        QTest::newRow("-- before a file like an option")
            << Arguments{"--", "-odd.dey"} << window << Arguments{"-odd.dey"} << Arguments{}
            << QString();
        QTest::newRow("-- before a file named like Qt's option")
            << Arguments{"--", "-reverse"} << window << Arguments{"-reverse"} << Arguments{}
            << QString();
        QTest::newRow("Qt's options are the window's, with their values")
            << Arguments{"-platform", "xcb", "lab.dey", "--style=fusion", "-reverse"} << window
            << Arguments{"lab.dey"} << Arguments{"-platform", "xcb", "--style=fusion", "-reverse"}
            << QString();
        QTest::newRow("Qt's option without its value")
            << Arguments{"lab.dey", "-platform"} << usage << Arguments{} << Arguments{}
            << QString("параметру «-platform» нужно значение");
        QTest::newRow("mistyped --report")
            << Arguments{"--reprot", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--reprot»");
        QTest::newRow("unknown short option before a file")
            << Arguments{"-x", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("неверный параметр — «x»");
        QTest::newRow("unknown option after a file")
            << Arguments{"lab.dey", "--verbose"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--verbose»");
        QTest::newRow("mistyped option before --help")
            << Arguments{"--hlep", "--help"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--hlep»");
        QTest::newRow("report after its files")
            << Arguments{"a.dey", "b.dey", "-r"} << report << Arguments{"a.dey", "b.dey"}
            << Arguments{} << QString();
        QTest::newRow("report of a file like an option")
            << Arguments{"-r", "--", "-odd.dey", "--csv"} << report
            << Arguments{"-odd.dey", "--csv"} << Arguments{} << QString();
        QTest::newRow("report with Qt's option")
            << Arguments{"-r", "-platform", "offscreen", "lab.dey"} << usage << Arguments{}
            << Arguments{} << QString("параметр «-platform» недопустим вместе с «--report»");
        QTest::newRow("report with a mistyped option")
            << Arguments{"-r", "--pdfs", "out", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("нераспознанный параметр «--pdfs»");
        QTest::newRow("pdf without report")
            << Arguments{"--pdf", "out", "lab.dey"} << usage << Arguments{} << Arguments{}
            << QString("параметр «--pdf» допустим только вместе с «--report»");
    }

    void commandLine()
    {
        QFETCH(Arguments, arguments);
        QFETCH(Action, action);
        QFETCH(Arguments, files);
        QFETCH(Arguments, qtArguments);
        QFETCH(QString, error);

        const report::Invocation invocation = report::parseCommandLine(arguments);
        QCOMPARE(invocation.action, action);
        QCOMPARE(QString::fromStdString(invocation.error), error);
        if (action != Action::UsageError) {
            QCOMPARE(invocation.files, files);
            QCOMPARE(invocation.qtArguments, qtArguments);
        }
    }
};

QTEST_APPLESS_MAIN(InvocationTest)
#include "invocation_test.moc"
