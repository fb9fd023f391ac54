// The window's title: the project's file name, with a "*" while it holds changes
// that are not saved ("labor.gaux* – Gaugix"). A project without a file shows
// "Gaugix" alone until it is changed ("Unbenannt* – Gaugix"), so the untouched
// start and a new empty project claim nothing.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QUndoStack;
class QWidget;

namespace gaugix {

class TFileLoad;

class WindowTitle : public QObject {
public:
    // Follows the undo history's clean state; a new file name arrives by Refresh.
    WindowTitle(QWidget& window, const TFileLoad& files, const QUndoStack& history);

    void Refresh();
    static QString Text(const std::string& fileName, bool unsaved);

private:
    QWidget& m_window;
    const TFileLoad& m_files;
    const QUndoStack& m_history;
};

} // namespace gaugix
