/*
 * Offers to start the program again in a newly chosen language and hands over the open project by
 * command line. Offer runs the steps in a fixed order: ask, settle unsaved changes, save the
 * window's place, start the new process, then disconnect and quit this one. A refusal or failure
 * before the start leaves this program running with its connection untouched. The outside effects
 * go through RestartHooks, and an unset Ask or Start counts as a no.
 */
#include "language_restart.h"

#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/project/file_handling.h"
#include "ui/window_memory.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace gaugix {

namespace {

// Spoken in the language just chosen, whatever the window speaks now.
const char* const kContext = "gaugix::LanguageRestart";
// QT_TRANSLATE_NOOP just marks the text for the catalogue and leaves it German; TranslateInto
// looks it up later. Its context has to equal kContext, or the lookup finds nothing and shows
// German.
const char* const kRestarting = QT_TRANSLATE_NOOP("gaugix::LanguageRestart", "Gaugix startet neu…");
const char* const kExplain = QT_TRANSLATE_NOOP(
    "gaugix::LanguageRestart", "Die neue Sprache gilt nach einem Neustart; das offene Projekt wird "
                               "wieder geöffnet. Ohne Neustart gilt sie beim nächsten Start.");
const char* const kRestartNow = QT_TRANSLATE_NOOP("gaugix::LanguageRestart", "Jetzt neu starten");
const char* const kLater = QT_TRANSLATE_NOOP("gaugix::LanguageRestart", "Später");
const char* const kStartFailed =
    QT_TRANSLATE_NOOP("gaugix::LanguageRestart",
                      "Gaugix konnte nicht neu gestartet werden. Die neue Sprache gilt beim "
                      "nächsten Start.");

} // namespace

RestartHooks RestartHooks::Platform() {
    RestartHooks hooks;
    hooks.Ask = [](QWidget* parent, Language language) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Gaugix"),
                        TranslateInto(language, kContext, kRestarting), QMessageBox::NoButton,
                        parent);
        box.setInformativeText(TranslateInto(language, kContext, kExplain));
        QPushButton* now =
            box.addButton(TranslateInto(language, kContext, kRestartNow), QMessageBox::AcceptRole);
        QPushButton* later =
            box.addButton(TranslateInto(language, kContext, kLater), QMessageBox::RejectRole);
        box.setDefaultButton(now);
        // Escape and closing the box count as "later", so a restart needs an explicit click.
        box.setEscapeButton(later);
        box.exec();
        return box.clickedButton() == now;
    };
    hooks.Start = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    // Not quit(): that would close the window, which asks about unsaved work again.
    hooks.Quit = [] { QCoreApplication::exit(0); };
    return hooks;
}

QStringList LanguageRestart::Arguments(Language language, const QString& projectFile) {
    // English with demo.prj gives --language, en, demo.prj; without a project the list ends after
    // the code.
    QStringList arguments{QStringLiteral("--language"), LanguageCode(language)};
    if (!projectFile.isEmpty())
        arguments << projectFile;
    return arguments;
}

bool LanguageRestart::Offer(TMainForm& form, Language language, const RestartHooks& hooks) {
    if (!hooks.Ask || !hooks.Ask(&form, language))
        return false;
    if (form.FileHandling != nullptr && !form.FileHandling->MayLetChangesGo())
        return false;
    // Read after MayLetChangesGo, so that a file name set while saving there is the one passed on.
    const QString projectFile = QString::fromStdString(form.Context().FileLoad.FileName);
    // The new window opens where this one is.
    WindowMemory::Save(form);
    // Nothing has been shut down up to here, so after a failed start the user gets a message and
    // goes on working.
    if (!hooks.Start ||
        !hooks.Start(QCoreApplication::applicationFilePath(), Arguments(language, projectFile))) {
        if (form.FileHandling != nullptr && form.FileHandling->Hooks().Message)
            form.FileHandling->Hooks().Message(&form,
                                               TranslateInto(language, kContext, kStartFailed));
        return false;
    }
    // Disconnecting writes out every recorder, as closing the window would.
    form.ButtonDisconnectClick();
    // Quit comes last, after the disconnect; it tells the event loop to end, and the code after
    // this call still runs.
    if (hooks.Quit)
        hooks.Quit();
    return true;
}

} // namespace gaugix
