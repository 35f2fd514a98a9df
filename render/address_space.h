#pragma once

#include <QtGlobal>

namespace orvendal {

// Whether the process may still take `bytes` more memory under the limits
// set on it (ulimit -v and -d): where a limit leaves less, Qt's own drawing
// code fails without a word (a crash in its path code, std::bad_alloc)
// rather than returning a null picture. Where no limit is set, or the
// system cannot say what is taken, yes.
bool addressSpaceHolds(qint64 bytes);

}  // namespace orvendal
