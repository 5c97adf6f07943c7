#include "platform/application.h"
#include "platform/command_line.h"
#include "ui/Unit1.h"

#include <QIcon>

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

    if (const auto file = platform::fileNamedOnCommandLine(QCoreApplication::arguments()))
        Form1->openEdgeListFileLater(*file);
    return application.run();
}
