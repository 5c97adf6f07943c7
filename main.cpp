#include "platform/application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    application.createForm<TForm1>();
    return application.run();
}
