/*
 * Rebuilds the menu from the stored list at each right-click on the button, then pops it up where
 * the click was. An entry keeps its full path apart from its shortened label, and choosing it
 * hands that path to the file handling, which must outlive the menu.
 */
#include "recent_projects_menu.h"

#include "file_handling.h"
#include "recent_projects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>

namespace gaugix {

namespace {
// Long paths are shortened in the middle: the folder's start and the file name show.
constexpr int kMaxEntryWidth = 500;
// The header's texts, for the catalogue.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("gaugix::RecentProjectsMenu", "Zuletzt geöffnet"),
    QT_TRANSLATE_NOOP("gaugix::RecentProjectsMenu", "(keine)"),
};
} // namespace

RecentProjectsMenu::RecentProjectsMenu(QWidget* openButton, TFileHandling& files)
    : QMenu(openButton), m_files(files) {
    openButton->setContextMenuPolicy(Qt::CustomContextMenu);
    openButton->setToolTip(
        openButton->toolTip() + QLatin1Char('\n') +
        QCoreApplication::translate("gaugix::RecentProjectsMenu", "Rechtsklick: %1")
            .arg(QCoreApplication::translate("gaugix::RecentProjectsMenu", kTitle)));
    // The position arrives in the button's coordinates, while popup needs global ones.
    connect(openButton, &QWidget::customContextMenuRequested, this, [this, openButton](QPoint at) {
        Refresh();
        popup(openButton->mapToGlobal(at));
    });
}

void RecentProjectsMenu::Refresh() {
    // Deletes the actions the menu owns and their connections with them, so repeated refreshes
    // pile nothing up.
    clear();
    addAction(QCoreApplication::translate("gaugix::RecentProjectsMenu", kTitle))->setEnabled(false);
    addSeparator();
    const QStringList files = RecentProjects::Files();
    if (files.isEmpty())
        addAction(QCoreApplication::translate("gaugix::RecentProjectsMenu", kEmpty))
            ->setEnabled(false);
    const QFontMetrics metrics(font());
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        QString shown =
            metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, kMaxEntryWidth);
        // "&" in a path is no shortcut mark.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Both arguments go in with one arg call, so a "%1" inside a path stays as it is. The
        // single "&" makes the entry's number its shortcut key.
        QAction* action = addAction(QStringLiteral("&%1  %2").arg(QString::number(i + 1), shown));
        action->setData(path);
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this,
                [this, path] { m_files.OpenRecentProject(path); });
    }
    setToolTipsVisible(true);
}

} // namespace gaugix
