#include "platform/application.h"
#include "platform/command_line.h"
#include "report/invocation.h"
#include "report/run_report.h"
#include "ui/Unit1.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QTimer>

#include <functional>

#include <string>
#include <vector>

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/deyroute-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Runs a task once the window has drawn itself for the first time, so that the window
// does not wait for it.
class AfterFirstDrawing : public QObject
{
public:
    AfterFirstDrawing(QWidget* window, std::function<void()> task)
        : QObject(window), task_(std::move(task))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                task_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> task_;
};

} // namespace

int main(int argc, char** argv)
{
    // The report, the help and the version need no window: decided before anything of
    // the window's is started.
    const report::Invocation invocation =
        report::parseCommandLine(std::vector<std::string>(argv + (argc > 0), argv + argc));
    if (invocation.action != report::Invocation::Action::OpenWindow)
        return report::runWithoutWindow(argc, argv, invocation);

    // Qt sees only its own options: a file's name never reaches it, even one like an option.
    platform::QtCommandLine qtCommandLine(argc > 0 ? argv[0] : nullptr, invocation.qtArguments);
    platform::Application application(qtCommandLine.argc(), qtCommandLine.argv());
    TForm1* Form1 = application.createForm<TForm1>();
    // The icon once the window is drawn: reading its six sizes loads Qt's image plugins, a
    // sixth of the time to a shown window.
    new AfterFirstDrawing(Form1, [] { QApplication::setWindowIcon(programIcon()); });

    // The first file, as a file manager names one; an empty argument names none.
    for (const std::string& file : invocation.files) {
        if (!file.empty()) {
            Form1->openEdgeListFileLater(QFile::decodeName(file.c_str()));
            break;
        }
    }
    return application.run();
}
