#pragma once

#include <QString>

namespace orvendal::testing {

// Makes the folder one that its user may not write into, as a portable copy
// unpacked under C:\Program Files is on Windows; false when this system or
// this account cannot. The tests run as root, so the usual way of each
// platform is not always the one it honours.
bool denyWriting(const QString &folder);
// Undoes it, so the folder can be removed.
void allowWriting(const QString &folder);

}  // namespace orvendal::testing
