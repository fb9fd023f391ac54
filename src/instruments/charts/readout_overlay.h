// What the time charts' and the XY charts' readouts share: a widget over the
// surface the chart draws on that lets the mouse through, follows the pointer
// while shown and reads its point again after new points or a new range.
#pragma once

#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace gaugix {

class ReadoutOverlay : public QWidget {
    Q_OBJECT

public:
    // Digits a number keeps: as many as the axis labels show.
    static constexpr int kSignificantDigits = 6;

    // For the pointer at `pos` (surface pixels); where nothing can be read it hides.
    void ShowAt(QPoint pos);
    void HideReadout();
    // New points or a new range: the same pointer position read again.
    void Refresh();

    bool Showing() const { return m_showing; }

protected:
    explicit ReadoutOverlay(QWidget* surface);

    // Reads what lies under m_pointer; clears m_showing where nothing can be read.
    virtual void read() = 0;
    // What the readout draws now: repainted before and after a read.
    virtual QRegion drawn() const = 0;

    bool m_showing = false;
    QPoint m_pointer;
};

// The value with the digits the axis labels show, written locale-free.
QString ReadoutNumber(double value);

} // namespace gaugix
