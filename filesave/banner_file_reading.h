#pragma once

#include "engine/io_result.h"

#include <QByteArray>
#include <QString>

namespace orvendal {

// The banner file's bytes read back for a view of it. Only a regular file is
// read: a pipe or a device at the path (IoResult::Kind::NotRegularFile) is
// not even opened, as a pipe would wait for a writer and /dev/zero never
// ends; and no more than the file held when it was opened.
struct [[nodiscard]] BannerFileReading {
    IoResult result;
    QByteArray bytes;
};

BannerFileReading readBannerFile(const QString &path);

// Why a pipe or a device is not read.
QString notRegularFileReason();

}  // namespace orvendal
