// The port tests need an event loop for the test's own sockets and processes.
#include <QCoreApplication>
#include <QUdpSocket>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    {
        // The first socket starts Qt's proxy lookup thread, which stays; start it now so
        // the tests that count threads see only the ports' own.
        QUdpSocket warmUp;
        warmUp.bind(QHostAddress::LocalHost, 0);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
