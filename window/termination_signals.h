#pragma once

class QWidget;

namespace orvendal {

// SIGTERM and SIGINT close the window as its close box does: a run stops at
// its next yield with only complete lines in the file. Nothing on Windows.
void CloseOnTerminationSignals(QWidget *window);

}  // namespace orvendal
