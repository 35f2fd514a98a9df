#include "filesave/banner_file_reading.h"

#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerFileReadingText {
    Q_DECLARE_TR_FUNCTIONS(BannerFileReadingText)
};

}  // namespace

QString notRegularFileReason()
{
    return BannerFileReadingText::tr("ファイルではなく、パイプかデバイスです");
}

}  // namespace orvendal
