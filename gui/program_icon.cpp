#include "program_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace orvendal {

QIcon programIcon()
{
#ifdef ORVENDAL_PNG_ICONS
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/orvendal-%1.png").arg(size), QSize(size, size));
    return icon;
#else
    // Read and drawn once, at the largest size a title bar or task bar shows, and
    // scaled down for the others: X11 would otherwise have the SVG parsed and
    // drawn again for each of seven sizes while the window starts.
    QImageReader reader(QStringLiteral(":/icons/" ORVENDAL_APP_ID ".svg"));
    reader.setScaledSize(QSize(64, 64));
    const QImage large = reader.read();
    QIcon icon;
    if (large.isNull())
        return icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(large.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(QPixmap::fromImage(large));
    return icon;
#endif
}

}  // namespace orvendal
