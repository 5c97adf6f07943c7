// The toolkit's floor for the program's window: a plain Qt program showing the same menu
// bar, boxes, labels and buttons at the same places, none of the program's own code. The
// start-up benchmark measures the program against it.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Алгоритм Дейкстры"));
    auto* client = new QWidget(&window);
    client->setFixedSize(527, 433);
    window.setCentralWidget(client);

    (new QPushButton(QStringLiteral("Выполнить"), client))->setGeometry(8, 400, 75, 25);
    (new QPlainTextEdit(client))->setGeometry(8, 16, 121, 361);
    (new QPlainTextEdit(client))->setGeometry(136, 32, 345, 33);
    (new QLabel(client))->move(136, 72);
    (new QLabel(QStringLiteral("Минимальный путь"), client))->move(136, 16);
    auto* bevel = new QFrame(client);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(0, 391, 529, 3);
    (new QPushButton(QStringLiteral("Очистить"), client))->setGeometry(96, 400, 75, 25);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Открыть"));
    file->addAction(QStringLiteral("Сохранить"));
    file->addSeparator();
    file->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Помощь"))->addAction(QStringLiteral("О авторе"));

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return application.exec();
}
