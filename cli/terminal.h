#pragma once

#include <cstdio>

namespace orvendal {

// The columns when neither a terminal nor COLUMNS says.
inline constexpr int kDefaultColumns = 80;

bool isTerminal(std::FILE *stream);

// The width of the terminal window `stream` is shown in; 0 when it is no
// terminal or does not say.
int windowColumns(std::FILE *stream);

// The columns of the terminal the command runs in: the window size of the
// first of standard output, standard error and standard input that is a
// terminal, else the COLUMNS variable, else kDefaultColumns.
int terminalColumns();

}  // namespace orvendal
