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
// what the style paints decides. A list's pop-up takes its tint and dark text.
void tintTextBox(QLineEdit *box, std::uint32_t bgr);

// Who paints a tinted list's face.
enum class ListFace {
    PaintedByStyle, // the style, in the list's colours (Fusion, Windows' classic style)
    PaintedByList,  // the list, over a pale face the style paints whatever the
                    // list's colours (Windows' themed style paints every list white)
    StylesOwn,      // nobody: a dark style's own face stays, with the theme's text
};
[[nodiscard]] ListFace tintList(QComboBox *list, std::uint32_t bgr);

}  // namespace orvendal
