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
    // A callsign left in a test looks it up at once: the page is asked of this machine, where no
    // service listens, never of the real service.
    if (qEnvironmentVariableIsEmpty("TRV_LOOKUP_SERVICE"))
        qputenv("TRV_LOOKUP_SERVICE", "http://127.0.0.1:9");
    QApplication app(argc, argv);
    testenv::installTestServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
