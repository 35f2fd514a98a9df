#include "program_icon.h"

namespace orvendal {

QIcon programIcon()
{
    // Drawn by Qt's SVG icon engine (libqt6svg6) at whatever size is asked.
    return QIcon(QStringLiteral(":/icons/" ORVENDAL_APP_ID ".svg"));
}

}  // namespace orvendal
