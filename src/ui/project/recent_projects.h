// "Zuletzt geöffnet": the last five project files opened or saved, newest first,
// kept between runs. A file appears once; using it again moves it to the top.
#pragma once

#include <QString>
#include <QStringList>

namespace gaugix {

class RecentProjects {
public:
    static constexpr int kMaxFiles = 5;

    static QStringList Files();
    // Puts the file (made absolute) at the top, dropping the oldest beyond five.
    static void Add(const QString& fileName);
    static void Remove(const QString& fileName);

private:
    static void store(const QStringList& files);
};

} // namespace gaugix
