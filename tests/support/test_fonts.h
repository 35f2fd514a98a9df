#pragma once

#include <QByteArray>
#include <QStringList>

namespace orvendal::testing {

// Empty when the tests' fonts hold every one of these families; otherwise what
// the failure says. The tests see only the fonts the set-up installs
// (tests/fonts), so a family missing there is a set-up that is incomplete,
// and a test drawing with a fallback instead would test another font.
QByteArray lackingFamilies(const QStringList &families);

}  // namespace orvendal::testing
