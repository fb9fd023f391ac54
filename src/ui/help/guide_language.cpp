#include "guide_language.h"

#include <QCoreApplication>
#include <QFile>

namespace gaugix {

QString GuideLanguage() {
    // The message belongs to the program's translation, not to the guide's: held in a
    // variable so that the guide's own catalogue does not list it a second time.
    static const char* const context = "gaugix::Language";
    const QString language = QCoreApplication::translate(context, "de");
    if (language != QLatin1String("de") &&
        QFile::exists(QStringLiteral(":/guide/%1/index.md").arg(language)))
        return language;
    return QStringLiteral("de");
}

} // namespace gaugix
