/*
 * Recomputes the window title from the file name and the undo stack's clean state, keeping no copy
 * of either.
 */
#include "window_title.h"

#include "project/file_load.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoStack>
#include <QWidget>

namespace gaugix {

WindowTitle::WindowTitle(QWidget& window, const TFileLoad& files, const QUndoStack& history)
    : QObject(&window), m_window(window), m_files(files), m_history(history) {
    // Emitted only when the clean state flips, so further edits of an unsaved project don't
    // rebuild the title.
    connect(&history, &QUndoStack::cleanChanged, this, [this] { Refresh(); });
    Refresh();
}

void WindowTitle::Refresh() {
    m_window.setWindowTitle(Text(m_files.FileName, !m_history.isClean()));
}

QString WindowTitle::Text(const std::string& fileName, bool unsaved) {
    const QString program = QStringLiteral("Gaugix");
    if (fileName.empty() && !unsaved)
        return program;
    // An empty name gets here only with unsaved set.
    const QString name = fileName.empty()
                             ? QCoreApplication::translate("gaugix::WindowTitle", "Unbenannt")
                             : QFileInfo(QString::fromStdString(fileName)).fileName();
    return name + (unsaved ? QStringLiteral("*") : QString()) + QStringLiteral(" – ") + program;
}

} // namespace gaugix
