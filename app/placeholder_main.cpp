/*
 * Prints a notice to standard error and exits with 1.
 */
#include <cstdio>

int main()
{
    std::fputs("orvendal: the window is not built yet.\n", stderr);
    return 1;
}
