#include "cli/input_bytes.h"

#include <cerrno>

namespace orvendal {

// A terminal gives bytes as they are: nothing is ever typed ahead here.
int InputBytes::more()
{
    errno = 0;
    const int byte = std::getc(m_input);
    if (byte == EOF && std::ferror(m_input))
        m_failure = qt_error_string(errno);
    return byte;
}

}  // namespace orvendal
