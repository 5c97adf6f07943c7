/*
 * Drives the main window with hand-made Qt drag and drop events and reads the outcome from the
 * edge list box and the messages kept by the fake prompter. The helpers write a file into a
 * temporary directory, wrap its path as a file manager would, and play enter, move and drop at the
 * middle of a widget. A new directory and window are set up before a test and dropped after it.
 * File drops may be acted on after the event returns, so those tests poll for the result.
 */
#include "form_test.h"
#include "ui/Unit1.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

const QString Example = QStringLiteral("1,2=7;\n1,3=9;\n2,12=5;");

} // namespace

class DesktopTest : public FormTest
{
    Q_OBJECT

public:
    explicit DesktopTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    std::unique_ptr<QTemporaryDir> dir_;

    // The QFile closes on return, so the bytes are on disk before the caller drops the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_->filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // Drags `data` over `target` and drops it there, as the window system would.
    // Returns whether the drop was taken.
    static bool dragAndDrop(QWidget* target, QMimeData* data)
    {
        const QPointF middle(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A widget that refuses the enter event gets no move or drop, as in a real drag, and the
        // answer is then false.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(middle.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // The caller owns the returned data: the drag events only point to it, so it has to outlive
    // them.
    static QMimeData* filesData(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        data->setText(paths.join('\n')); // file managers offer the names as text too
        return data;
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        // The window goes first, while the directory its file was opened from still exists.
        form_.reset();
        dir_.reset();
    }

    // One file dropped anywhere on the window opens as Open does.
    void droppedFileOpens_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("edge list box") << "Memo1";
        QTest::newRow("result box") << "Memo2";
        QTest::newRow("window") << "window";
    }

    void droppedFileOpens()
    {
        QFETCH(QString, where);
        // A text box is a scroll area, whose viewport is the widget under the pointer, so the
        // events go there and not to the box itself.
        QWidget* target = where == "Memo1"   ? form_->Memo1->viewport()
                          : where == "Memo2" ? form_->Memo2->viewport()
                                             : form_->centralWidget();
        // The file has \r\n line ends and Example has \n, so the match also shows that the box
        // holds plain line ends.
        const QString path = writeFile("graph.dey", "1,2=7;\r\n1,3=9;\r\n2,12=5;");
        std::unique_ptr<QMimeData> data(filesData({path}));
        QVERIFY(dragAndDrop(target, data.get()));
        QTRY_COMPARE(form_->Memo1->toPlainText(), Example);
        QVERIFY(prompter_.messages.isEmpty());
    }

    void severalDroppedFilesAreRefused()
    {
        form_->Memo1->setPlainText("kept");
        std::unique_ptr<QMimeData> data(
            filesData({writeFile("a.dey", "1,12=1;"), writeFile("b.dey", "1,12=2;")}));
        QVERIFY(!dragAndDrop(form_->Memo1->viewport(), data.get()));
        QVERIFY(!dragAndDrop(form_->centralWidget(), data.get()));
        // Lets the event loop run, so that an open put off until after the drop would show up in
        // the next check.
        QTest::qWait(10);
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("kept"));
    }

    void droppedFileThatCannotBeOpenedShowsTheErrorBox()
    {
        form_->Memo1->setPlainText(Example);
        const QString missing = dir_->filePath("missing.dey");
        std::unique_ptr<QMimeData> data(filesData({missing}));
        QVERIFY(dragAndDrop(form_->Memo1->viewport(), data.get()));
        QTRY_COMPARE(prompter_.messages.size(), 1);
        QVERIFY(
            prompter_.messages.first().text.startsWith("Cannot open file \"" + missing + "\". "));
        QCOMPARE(form_->Memo1->toPlainText(), Example);
    }

    void droppedTextIsStillText()
    {
        auto data = std::make_unique<QMimeData>();
        data->setText("1,12=5;");
        QVERIFY(dragAndDrop(form_->Memo1->viewport(), data.get()));
        // No polling here: the text has to be in the box by the time the drop event returns.
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,12=5;"));
    }

    void screenReadersCanNameTheControls()
    {
        QCOMPARE(form_->Memo1->accessibleName(), QStringLiteral("Список ветвей"));
        QVERIFY(!form_->Memo1->accessibleDescription().isEmpty());
        QCOMPARE(form_->Memo2->accessibleName(), QStringLiteral("Минимальный путь"));
        QCOMPARE(form_->Label2->buddy(), form_->Memo2);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<DesktopTest>(argc, argv);
}

#include "desktop_test.moc"
