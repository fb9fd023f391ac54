// One tab of the tab bar. It shows one of two pictures drawn in advance: the grey
// gradient of an inactive tab or the white face of the active one, which is taller
// and wider and has no bottom line so that it merges with the page below.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace gaugix {

class TTabElement : public QWidget {
public:
    explicit TTabElement(QWidget* bar);

    int Index = 0;
    bool Active = false;
    QString Caption;
    QImage InactiveImage;
    QImage ActiveImage;
    // Attached by the bar; runs on a mouse-down on the tab.
    std::function<void(TTabElement&)> OnMouseDown;

    // Draws both pictures for a tab of this width in a bar of this height.
    void DrawImages(int tabWidth, int barHeight);

    // The grey level of row y of an inactive tab of the given height.
    static int GradientLevel(int y, int tabHeight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace gaugix
