#include "report/answer_key.h"
#include "report/output_names.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <vector>

// Where each file's picture and PDF go: files of one name in different folders keep their
// own, and no file of a run is given the outputs of another.
class OutputNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("stems");
        QTest::addColumn<QList<int>>("takenBy");
        QTest::addColumn<QList<bool>>("sameFile");

        QTest::newRow("one file: its own name")
            << QStringList{"class/ivanov/lab.dey"} << QStringList{"lab"} << QList<int>{-1}
            << QList<bool>{false};
        QTest::newRow("one folder: the names alone, as ever")
            << QStringList{"a.dey", "b.DEY", "c.txt"} << QStringList{"a", "b", "c.txt"}
            << QList<int>{-1, -1, -1} << QList<bool>{false, false, false};
        QTest::newRow("one name in two folders")
            << QStringList{"class/ivanov/lab.dey", "class/petrov/lab.dey"}
            << QStringList{"ivanov/lab", "petrov/lab"} << QList<int>{-1, -1}
            << QList<bool>{false, false};
        QTest::newRow("folders of different depths")
            << QStringList{"lab.dey", "2024/ivanov/lab.dey"}
            << QStringList{"lab", "2024/ivanov/lab"} << QList<int>{-1, -1}
            << QList<bool>{false, false};
        QTest::newRow("a file above the working folder")
            << QStringList{"../b/lab.dey", "lab.dey"} << QStringList{"b/lab", "w/lab"}
            << QList<int>{-1, -1} << QList<bool>{false, false};
        QTest::newRow("an absolute path and a relative one share the root")
            << QStringList{"/srv/lab.dey", "lab.dey"} << QStringList{"srv/lab", "home/w/lab"}
            << QList<int>{-1, -1} << QList<bool>{false, false};
        QTest::newRow("an empty name is no file and moves no folder")
            << QStringList{"", "ivanov/lab.dey"} << QStringList{"", "lab"} << QList<int>{-1, -1}
            << QList<bool>{false, false};
        QTest::newRow("the same file twice")
            << QStringList{"lab.dey", "b.dey", "lab.dey"} << QStringList{"lab", "b", "lab"}
            << QList<int>{-1, -1, 0} << QList<bool>{false, false, true};
        QTest::newRow("the same file spelt another way")
            << QStringList{"ivanov/lab.dey", "./petrov/../ivanov/lab.dey"}
            << QStringList{"lab", "lab"} << QList<int>{-1, 0} << QList<bool>{false, true};
        QTest::newRow("names differing in case")
            << QStringList{"lab.dey", "LAB.DEY", "Lab.dey"} << QStringList{"lab", "LAB", "Lab"}
            << QList<int>{-1, 0, 0} << QList<bool>{false, false, false};
        QTest::newRow("with and without .dey") << QStringList{"x", "x.dey"} << QStringList{"x", "x"}
                                               << QList<int>{-1, 0} << QList<bool>{false, false};
    }

    void names()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, stems);
        QFETCH(QList<int>, takenBy);
        QFETCH(QList<bool>, sameFile);

        const std::vector<report::OutputName> names = report::outputNames(
            std::vector<QString>(files.begin(), files.end()), QStringLiteral("/home/w"));
        QCOMPARE(qsizetype(names.size()), files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const report::OutputName& name = names[static_cast<std::size_t>(i)];
            QCOMPARE(name.stem, stems[i]);
            QCOMPARE(name.takenBy, takenBy[i]);
            QCOMPARE(name.sameFile, sameFile[i]);
        }
    }

    // A set replaced with --force removes the old set's variants: only names the generator
    // gives, never the teacher's own files beside them.
    void variantFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("generators");
        for (const auto& [number, count] : {std::pair{1, 3}, {30, 30}, {7, 100}, {999, 1000}})
            QTest::newRow(qPrintable(report::variantFileName(number, count)))
                << report::variantFileName(number, count) << true;
        for (const char* name : {"variant-7.dey", "variant-00.dey", "variant-00000.dey",
                                 "variant-04.dey.bak", "variant-04.DEY", "my-variant-04.dey",
                                 "variant-4a.dey", "variant-+4.dey", "key.tsv", "notes.txt"})
            QTest::newRow(name) << QString(name) << false;
    }

    void variantFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, generators);
        QCOMPARE(report::isVariantFileName(name), generators);
    }
};

QTEST_APPLESS_MAIN(OutputNamesTest)
#include "output_names_test.moc"
