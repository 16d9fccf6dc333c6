// SPDX-License-Identifier: GPL-3.0-or-later
// The unit tests run with an application object, for the few that need widgets.
#include "../support/Offscreen.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    support::useOffscreenUnlessSet();
    // Settings and records of the tests' own, never the user's.
    const QTemporaryDir data;
    const QTemporaryDir config;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    support::quietOffscreenMessages();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
