// The main window's size and position, kept between runs: restored when made (the
// first run keeps the design size), stored when the window closes. The page is not
// kept: the program always starts on the edit page.
#pragma once

#include <QObject>

class QWidget;

namespace gaugix {

class WindowMemory : public QObject {
public:
    // Restores the window's last geometry, if there is one, and watches it close.
    explicit WindowMemory(QWidget& window);

    static void Save(const QWidget& window);
    // False when nothing was stored yet.
    static bool Restore(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};

} // namespace gaugix
