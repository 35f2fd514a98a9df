#pragma once

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace orvendal {

// The window's pale colours (0x00BBGGRR) behind the text of its boxes and
// lists. Text on them is dark, whatever the desktop's theme: a dark theme's
// light text would not read on them. Where a style paints a control in its
// own colours instead (some dark styles do, for lists or disabled boxes),
// the theme's text colour stays. After the control's style and size are set:
// what the style paints decides.
void tintTextBox(QLineEdit *box, std::uint32_t bgr);
void tintList(QComboBox *list, std::uint32_t bgr);

}  // namespace orvendal
