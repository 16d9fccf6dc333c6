// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's built-in pictures and writes them into the resources
// folder as progressive JPEGs with three 8-bit components. Run by the
// `pictures` build target; the results are committed. (The icon is drawn in
// icons/zembrisk.svg and rendered by tools/make-icons.)
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <vector>

namespace {

bool writeProgressiveJpeg(const QImage& source, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(true);
    return writer.write(source.convertToFormat(QImage::Format_RGB32));
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void drawStar(QPainter& p, QPointF centre, double outer, double inner, const QColor& colour)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(colour);
    p.drawPath(star);
}

// The reward: a gold star with a green check mark on a bright disc, and the
// words of praise in the picture's language.
QImage correctPicture(const QString& words)
{
    QImage image(170, 170, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(85, 85, 85);
    glow.setColorAt(0, QColor(255, 255, 220));
    glow.setColorAt(1, QColor(120, 190, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(2, 2, 166, 166));
    drawStar(p, QPointF(85, 88), 74, 32, QColor(255, 200, 20));
    QPainterPath tick;
    tick.moveTo(48, 90);
    tick.lineTo(74, 118);
    tick.lineTo(124, 56);
    p.setPen(QPen(QColor(0, 130, 40), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.setPen(QColor(20, 20, 120));
    p.setFont(font(15, true));
    p.drawText(QRect(0, 140, 170, 24), Qt::AlignCenter, words);
    return image;
}

// The top of the banner: a worked problem on coloured tiles.
QImage bannerTop()
{
    QImage image(300, 100, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(255, 244, 200));
    sky.setColorAt(1, QColor(255, 214, 150));
    p.fillRect(image.rect(), sky);
    const QString tiles = QStringLiteral("47x3=141");
    const std::vector<QColor> colours{QColor(230, 80, 70),  QColor(70, 150, 220), QColor(90, 90, 90),
                                      QColor(250, 170, 40), QColor(90, 90, 90),   QColor(80, 180, 90),
                                      QColor(160, 90, 200), QColor(230, 80, 70)};
    p.setFont(font(24, true));
    for (int i = 0; i < tiles.size(); ++i) {
        const QRectF tile(12 + i * 35, 30, 30, 40);
        const bool sign = tiles[i] == QLatin1Char('x') || tiles[i] == QLatin1Char('=');
        p.setPen(Qt::NoPen);
        p.setBrush(sign ? QColor(255, 255, 255, 0) : colours[static_cast<std::size_t>(i)]);
        p.drawRoundedRect(tile, 6, 6);
        p.setPen(sign ? QColor(60, 60, 60) : Qt::white);
        p.drawText(tile, Qt::AlignCenter, tiles[i] == QLatin1Char('x') ? QString(QChar(0x00D7)) : QString(tiles[i]));
    }
    return image;
}

// The side of the banner: a pencil writing digits on squared paper.
QImage bannerSide()
{
    QImage image(125, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(200, 225, 245));
    for (int x = 0; x <= 125; x += 12)
        p.drawLine(x, 0, x, 180);
    for (int y = 0; y <= 180; y += 12)
        p.drawLine(0, y, 125, y);
    p.setPen(QColor(40, 60, 140));
    p.setFont(font(20, true));
    p.drawText(QRect(10, 20, 110, 30), Qt::AlignLeft, QStringLiteral("  234"));
    p.drawText(QRect(10, 48, 110, 30), Qt::AlignLeft, QString(QChar(0x00D7)) + QStringLiteral("    9"));
    p.drawLine(14, 80, 100, 80);
    p.drawText(QRect(10, 84, 110, 30), Qt::AlignLeft, QStringLiteral("2106"));
    p.translate(80, 150);
    p.rotate(-40);
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(0, -7, 70, 14));
    p.setBrush(QColor(240, 130, 150));
    p.drawRect(QRectF(70, -7, 12, 14));
    QPainterPath tip;
    tip.moveTo(0, -7);
    tip.lineTo(-18, 0);
    tip.lineTo(0, 7);
    tip.closeSubpath();
    p.setBrush(QColor(240, 215, 170));
    p.drawPath(tip);
    return image;
}

}  // namespace

// make-pictures RESOURCES_DIR: redraws the English "Correct!" picture and the
// banners in the source folder.
// make-pictures --correct WORDS FILE: draws the "Correct!" picture with the
// words of praise of another language (when building).
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--correct"))
        return writeProgressiveJpeg(correctPicture(arguments[2]), arguments[3]) ? 0 : 1;
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make-pictures RESOURCES_DIR\n       make-pictures --correct WORDS FILE\n");
        return 2;
    }
    const QDir dir(arguments[1]);
    bool ok = writeProgressiveJpeg(correctPicture(QStringLiteral("Well done!")),
                                   dir.filePath(QStringLiteral("pictures/correct.jpg")))
        && writeProgressiveJpeg(bannerTop(), dir.filePath(QStringLiteral("pictures/banner-top.jpg")))
        && writeProgressiveJpeg(bannerSide(), dir.filePath(QStringLiteral("pictures/banner-side.jpg")));
    return ok ? 0 : 1;
}
