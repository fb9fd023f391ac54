// The Open button's right-click menu: "Zuletzt geöffnet" over the recent projects,
// newest first. Choosing one opens it as if it had been chosen in the open dialog.
#pragma once

#include <QMenu>

namespace gaugix {

class TFileHandling;

class RecentProjectsMenu : public QMenu {
public:
    static constexpr const char* kTitle = "Zuletzt geöffnet";
    static constexpr const char* kEmpty = "(keine)";

    RecentProjectsMenu(QWidget* openButton, TFileHandling& files);

    // Fills the menu from the stored list; the files' actions carry their path.
    void Refresh();

private:
    TFileHandling& m_files;
};

} // namespace gaugix
