/*
 * Picks the guide's folder by probing the resources for the current language's index.md, with
 * German as fallback.
 */
#include "guide_language.h"

#include "ui/language.h"

#include <QFile>

namespace gaugix {

QString GuideLanguage() {
    const QString language = LanguageCode(CurrentLanguage());
    if (QFile::exists(QStringLiteral(":/guide/%1/index.md").arg(language)))
        return language;
    return QStringLiteral("de");
}

} // namespace gaugix
