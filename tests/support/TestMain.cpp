// Test entry shared by every test program: one QApplication for the whole run,
// on the offscreen platform unless the caller chose another.
#include "OffscreenByDefault.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
