// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest comparable Qt Widgets program: a main window with a menu bar
// and one line edit, ended as soon as it is shown and the event loop is idle.
// The start-up benchmark measures the program against it.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("&Page"));
    window.setCentralWidget(new QLineEdit(&window));
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
