// SPDX-License-Identifier: GPL-3.0-or-later
// grab-screen FILE: saves a picture of the whole screen (the X display in
// DISPLAY), windows and their window manager's frames as shown, as a PNG.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab-screen FILE\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab-screen: the screen could not be saved in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
