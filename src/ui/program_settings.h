// What Gaugix keeps between runs outside any project: the window's place and the
// recently used projects, in Gaugix/Gaugix.ini under the user's configuration
// folder (XDG_CONFIG_HOME). Projects stay the only home of a dashboard's settings.
#pragma once

#include <QSettings>

namespace gaugix {

class ProgramSettings : public QSettings {
public:
    ProgramSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Gaugix"),
                    QStringLiteral("Gaugix")) {}
};

} // namespace gaugix
