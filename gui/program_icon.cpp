#include "gui/program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace orvendal {

QIcon programIcon()
{
    // The sizes the build draws for the windows; others are scaled from them.
    QIcon icon;
    for (int size : {16, 32, 64}) {
        // Named as PNG: else Qt asks every image plugin whether it reads the file first.
        QImageReader reader(QStringLiteral(":/icons/orvendal-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace orvendal
