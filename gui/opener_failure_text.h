#pragma once

#include <QString>

namespace orvendal {

struct OpenerOutcome;

// Why the banner did not open in an editor, in the program's own words and
// the desktop's language: no application took it, the opener is missing,
// could not start or crashed.
QString openerFailureReason(const OpenerOutcome &outcome);

// What the system said of it, as a detail (the opener's exit status, the
// reason it could not start); empty when it said nothing more.
QString openerFailureDetail(const OpenerOutcome &outcome);

}  // namespace orvendal
