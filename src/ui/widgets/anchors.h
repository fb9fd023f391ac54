// Fixed-position controls that keep their distance to chosen edges of their parent
// when it is resized, like a form designed at one size and then stretched.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace gaugix {

class Anchors {
public:
    enum Edge : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // designSize: the parent's size the geometries below are given for.
    explicit Anchors(QSize designSize) : m_designSize(designSize) {}

    // Places the widget at its design geometry and remembers which edges it keeps.
    void Add(QWidget* widget, const QRect& design, unsigned edges = Left | Top);
    // Places every widget for the parent's new size.
    void Apply(const QSize& parentSize) const;

private:
    struct Item {
        QWidget* Widget;
        QRect Design;
        unsigned Edges;
    };
    QSize m_designSize;
    std::vector<Item> m_items;
};

} // namespace gaugix
