#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/testenv.h"

// Every test program runs with its own drive root, so no test touches the user's files.
int main(int argc, char** argv)
{
    QTemporaryDir root;
    qputenv("TRV_ROOT", root.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    testenv::installTestServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
