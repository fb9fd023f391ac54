// Switching the language: the choice is stored at once, and the program offers to
// start itself again in it with the open project. Unsaved work is asked about
// first ("Änderungen speichern?"); the new program opens the project's file.
// Declined, the choice applies at the next start.
#pragma once

#include "ui/language.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace gaugix {

class TMainForm;

struct RestartHooks {
    // The offer, in the chosen language: true for "restart now".
    std::function<bool(QWidget* parent, Language language)> Ask;
    // Starts the program again; false when it could not be started.
    std::function<bool(const QString& program, const QStringList& arguments)> Start;
    // Ends this program without asking again.
    std::function<void()> Quit;

    // A message box, QProcess::startDetached and the end of the event loop.
    static RestartHooks Platform();
};

class LanguageRestart {
public:
    // Offers the restart in `language`; true when the program is starting again.
    static bool Offer(TMainForm& form, Language language, const RestartHooks& hooks);
    // How the program is started again: in `language`, with `projectFile` if any.
    static QStringList Arguments(Language language, const QString& projectFile);
};

} // namespace gaugix
