// SPDX-License-Identifier: GPL-3.0-or-later
// help-layout-bench: the time the help viewer takes to read, check and lay
// out pages built to be slow, each as large and as nested as its limits let
// a page be. Prints the slowest.
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cstdio>

namespace {

QByteArray page(const QByteArray& body)
{
    // Filled up to the size limit with plain words.
    const qint64 room = platform::HelpViewer::kMaxHelpBytes - body.size() - 100;
    return "<html><body>" + body + QByteArray("word ").repeated(room / 5) + "</body></html>";
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QByteArray deepTable = "<table><tr><td><table><tr><td><table><tr><td><table><tr><td>x</td></tr></table>"
                                 "</td></tr></table></td></tr></table></td></tr></table>";
    const struct {
        const char* name;
        QByteArray html;
    } cases[] = {
        {"250 tables four deep", page(deepTable.repeated(250))},
        {"1000 cells in one row", page("<table><tr>" + QByteArray("<td>x</td>").repeated(1000) + "</tr></table>")},
        {"500 rows", page("<table>" + QByteArray("<tr><td>x</td><td>y</td></tr>").repeated(500) + "</table>")},
        {"blocks 60 deep",
         page((QByteArray("<div>").repeated(60) + "x" + QByteArray("</div>").repeated(60)).repeated(200))},
        {"plain text", page({})},
    };
    qint64 slowest = 0;
    const char* slowestName = "";
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("page.hlp"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(c.html) != c.html.size())
            return 2;
        file.close();
        platform::HelpViewer viewer;
        QElapsedTimer clock;
        clock.start();
        if (!viewer.showFile(path, QStringLiteral("page.hlp"))) {
            std::printf("FAIL %s: refused\n", c.name);
            return 1;
        }
        viewer.findChild<QTextBrowser*>()->document()->size();  // the whole layout
        viewer.repaint();
        const qint64 ms = clock.elapsed();
        if (ms > slowest) {
            slowest = ms;
            slowestName = c.name;
        }
    }
    std::printf("help layout: slowest page within the limits %lld ms (%s) (goal: under 1000)\n",
                static_cast<long long>(slowest), slowestName);
    return 0;
}
