#pragma once

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace orvendal {

// The window's pale colours (0x00BBGGRR) behind the text of its boxes and
// lists. Text on them is dark, whatever the desktop's theme: a dark theme's
// light text would not read on them. A style that paints a list in its own
// colours keeps its own text colour there too.
void tintTextBox(QLineEdit *box, std::uint32_t bgr);
// After the list's style is set: what it paints decides its text colour.
void tintList(QComboBox *list, std::uint32_t bgr);

}  // namespace orvendal
