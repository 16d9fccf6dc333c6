// SPDX-License-Identifier: GPL-3.0-or-later
// The unit tests run with an application object, for the few that need widgets.
#include "../support/Offscreen.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    support::useOffscreenUnlessSet();
    support::quietOffscreenMessages();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
