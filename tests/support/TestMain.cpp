#include <QCoreApplication>
#include <gmock/gmock.h>

/// In a file of its own, so that a program with a `main` of its own can use the harness too.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    delete QCoreApplication::instance();
    return status;
}
