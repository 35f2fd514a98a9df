// Starts a Qt GUI process off-screen and exits: the start-up any Qt command
// pays. With --font it also matches a font and draws one character, the least
// a banner needs before its scan.
#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--font") == 0) {
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSize(200);
        font.setBold(true);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(0, 250), QStringLiteral("日"));
        return QFontInfo(font).family().isEmpty() ? 1 : 0;
    }
    return 0;
}
