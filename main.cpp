#include "platform/application.h"
#include "platform/command_line.h"
#include "ui/Unit1.h"

#include <QIcon>
#include <QTimer>

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/deyroute-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    QApplication::setWindowIcon(programIcon());

    TForm1* Form1 = application.createForm<TForm1>();

    // A file named at start opens once the window is up, so that an error box about it
    // has the window behind it.
    if (const auto file = platform::fileNamedOnCommandLine(QCoreApplication::arguments())) {
        QTimer::singleShot(0, Form1, [Form1, path = *file] {
            platform::Application::instance().runCommand([&] { Form1->openEdgeListFile(path); });
        });
    }
    return application.run();
}
