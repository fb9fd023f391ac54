// New, Open, Save and Save As of the project, with their two file dialogs, the
// error messages and the question before unsaved changes would be let go. The
// dialogs and message boxes go through DialogHooks so a test can answer them
// without a modal window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace gaugix {

struct AppContext;
class TMainForm;

struct FileDialogSetup {
    QString Title;
    QString Filter;
    QString Directory;
    QString DefaultSuffix; // empty for the open dialog
};

// The answers to "Änderungen speichern?".
enum class SaveChoice { Save, Discard, Cancel };

struct DialogHooks {
    // The chosen file, or an empty text when the user cancelled.
    std::function<QString(QWidget* parent, const FileDialogSetup& setup)> OpenFileName;
    std::function<QString(QWidget* parent, const FileDialogSetup& setup)> SaveFileName;
    // A modal message box with an OK button.
    std::function<void(QWidget* parent, const QString& text)> Message;
    // A modal question with the buttons Speichern, Verwerfen and Abbrechen. Where
    // no one can answer (headless, picture export) it stays empty: nothing is asked.
    std::function<SaveChoice(QWidget* parent, const QString& text)> AskSave;

    // The platform's dialogs and message boxes.
    static DialogHooks Platform();
};

class TFileHandling : public QObject {
public:
    static constexpr const char* kOpenError = "Fehler beim Öffnen der Datei.";
    static constexpr const char* kSaveError =
        "Fehler beim Speichern: Datei kann nicht geöffnet werden.";
    // A project with more instruments than the program can draw.
    static constexpr const char* kTooLargeError =
        "Fehler beim Öffnen der Datei: Das Projekt hat mehr als %1 Instrumente.";
    static constexpr const char* kTooManyPortsError =
        "Fehler beim Öffnen der Datei: Das Projekt hat mehr als %1 Schnittstellen.";
    // Port settings of the file that were not taken, one a line.
    static constexpr const char* kRefusedSettings =
        "Einstellungen aus der Projektdatei nicht übernommen:\n%1";
    // A project of "Zuletzt geöffnet" that is no longer there.
    static constexpr const char* kRecentMissing =
        "Die Datei %1 gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.";
    static constexpr const char* kAskSave = "Änderungen speichern?";

    TFileHandling(TMainForm& form, AppContext& context, DialogHooks hooks);

    DialogHooks& Hooks() { return m_hooks; }
    FileDialogSetup OpenDialog() const;
    FileDialogSetup SaveDialog() const;

    // Asks about unsaved changes, then disconnects, removes every port and
    // instrument, forgets the file name and shows the edit page.
    void NewProject();
    // Asks about unsaved changes, then for a file, then OpenProjectFile.
    void OpenProject();
    // What Open does once a file is chosen: empty the project, load the file, show
    // the edit page. A file that cannot be read, is no project or is too large shows
    // its message and leaves the project empty and without a file name, so a save
    // asks for one rather than write over the file.
    void OpenProjectFile(const QString& fileName);
    // Both true when the project was written.
    bool SaveProjectAs();
    bool SaveCurrentProject();
    // A project chosen under "Zuletzt geöffnet": opened as from the dialog (after
    // asking about unsaved changes); a file that is gone leaves the project as it
    // is, leaves the list and is reported.
    void OpenRecentProject(const QString& fileName);
    // Whether the project holds changes that are not saved; text still being typed
    // in a field counts.
    bool HasUnsavedChanges();
    // Before unsaved changes would be let go: asks "Änderungen speichern?". True
    // when the caller may go on: nothing unsaved, "Verwerfen", or "Speichern" and
    // the save worked (Save As when the project has no file yet).
    bool MayLetChangesGo();
    // Projects opened or saved go to "Zuletzt geöffnet" (the window started for
    // a user; not a picture export).
    void SetRemembersProjects(bool on) { m_remembersProjects = on; }

private:
    QWidget* canvas() const;
    // Shows the canvas so that its first paint costs time in proportion to what is
    // in view, not to the square of the number of instruments.
    void showCanvas();
    // Empties the project and leaves the canvas hidden.
    void clearProject();
    // True when the project was written.
    bool saveProject();
    void refreshTitle();
    void selectEditPage();
    // New and Open start the undo history again.
    void clearHistory();
    // Tells what the ports of the file just opened did not take, in one message.
    void tellRefused();

    TMainForm& m_form;
    AppContext& m_context;
    DialogHooks m_hooks;
    // Both dialogs start in the directory the program was started in.
    QString m_startDirectory;
    bool m_remembersProjects = false;
};

} // namespace gaugix
