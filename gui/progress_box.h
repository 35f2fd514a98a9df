#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>

namespace orvendal {

// The bar a run shows at the top of the window: a blue share over a white
// field with its percentage, painted from the state the run last set. A
// screen reader reads it as a progress bar with that percentage.
class ProgressBox final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressBox(QWidget *parent = nullptr);

    // `count` of `total` done, labelled `percent`; repainted at the next paint.
    void showProgress(std::int32_t count, std::int32_t total, int percent);
    // An empty white field, as a run starts.
    void reset();

    int percent() const { return m_percent; }
    // What the box paints, in its device pixels.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paint(QPainter &painter) const;
    void tellScreenReader();

    std::int32_t m_count = 0;
    std::int32_t m_total = 0; // 0: nothing shown yet
    int m_percent = 0;
    QFont m_labelFont; // made once: a font made afresh is matched afresh at every paint
};

}  // namespace orvendal
