/*
 * Ties a window's geometry to the program settings: construction restores it and installs an event
 * filter, which saves it on the close event.
 */
#include "window_memory.h"

#include "program_settings.h"

#include <QEvent>
#include <QWidget>

namespace gaugix {

namespace {
const char* const kGeometryKey = "window/geometry";
} // namespace

// As a child of the window, this object is deleted along with it.
WindowMemory::WindowMemory(QWidget& window) : QObject(&window), m_window(window) {
    Restore(window);
    window.installEventFilter(this);
}

void WindowMemory::Save(const QWidget& window) {
    ProgramSettings settings;
    settings.setValue(kGeometryKey, window.saveGeometry());
}

bool WindowMemory::Restore(QWidget& window) {
    const QByteArray geometry = ProgramSettings().value(kGeometryKey).toByteArray();
    // Qt puts a window that would now be off every screen back onto one.
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Close)
        Save(m_window);
    // Passes the event on, so saving does not stop the close.
    return QObject::eventFilter(watched, event);
}

} // namespace gaugix
