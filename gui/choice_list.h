#pragma once

#include "gui/control_tint.h"

#include <QComboBox>

#include <cstdint>

namespace orvendal {

// One of the window's drop-down lists: its tint on its face whatever the
// style paints lists with, and, open, every entry whole, however narrow the
// box (a style that opens the list as a plain list, as Windows' and some
// dark ones do, makes it no wider than the box and cuts long font names).
class ChoiceList final : public QComboBox {
public:
    explicit ChoiceList(QWidget *parent) : QComboBox(parent) {}

    // Its pale colour (0x00BBGGRR), with dark text on it (tintList). After
    // its style, font and size are set: what the style paints decides.
    void setTint(std::uint32_t bgr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ListFace m_face = ListFace::PaintedByStyle;
};

}  // namespace orvendal
