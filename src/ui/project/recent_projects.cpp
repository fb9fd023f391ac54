/*
 * Keeps the list under one settings key with no copy in memory: a change reads the cleaned list,
 * edits it and writes it back whole.
 */
#include "recent_projects.h"

#include "ui/program_settings.h"

#include <QFileInfo>

namespace gaugix {

namespace {
const char* const kFilesKey = "recentProjects";

QString absolute(const QString& fileName) {
    return QFileInfo(fileName).absoluteFilePath();
}
} // namespace

QStringList RecentProjects::Files() {
    QStringList files = ProgramSettings().value(kFilesKey).toStringList();
    // A hand-edited settings file may hold more, empty entries or repeats.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kMaxFiles);
}

void RecentProjects::Add(const QString& fileName) {
    const QString file = absolute(fileName);
    QStringList files = Files();
    // Entries are compared as exact strings, so the name is made absolute first. With A, B, C
    // stored, adding C gives C, A, B.
    files.removeAll(file);
    files.prepend(file);
    store(files.mid(0, kMaxFiles));
}

void RecentProjects::Remove(const QString& fileName) {
    QStringList files = Files();
    files.removeAll(absolute(fileName));
    store(files);
}

void RecentProjects::store(const QStringList& files) {
    ProgramSettings settings;
    settings.setValue(kFilesKey, files);
}

} // namespace gaugix
