#pragma once

#include <QProxyStyle>

namespace orvendal {

// The size list is only 795 twips wide; with the toolkit's usual drop
// arrow "200" would be cut off. This style gives the arrow less room.
class NarrowArrowStyle final : public QProxyStyle {
public:
    explicit NarrowArrowStyle(QObject *parent);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
};

}  // namespace orvendal
