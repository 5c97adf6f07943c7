// The English tests run with the English catalogue installed, as the window installs it.
#include "platform/language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    platform::UseLanguage(platform::Language::English);
    return RUN_ALL_TESTS();
}
