// SPDX-License-Identifier: MIT
// Runs the tests inside a Qt application on the offscreen platform, so that
// fonts, painting and text layout work without a display; or, started by a
// test as a child process, the piece of that test it was started for.
#include "support/ChildProcess.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (int code = 0; ChildProcess::runIfAsked(code))
        return code;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
