#pragma once

#include <cstdio>

namespace orvendal {

bool isTerminal(std::FILE *stream);

// The columns of the terminal the command runs in: the window size of the
// first of standard output, standard error and standard input that is a
// terminal, else the COLUMNS variable, else 80.
int terminalColumns();

}  // namespace orvendal
