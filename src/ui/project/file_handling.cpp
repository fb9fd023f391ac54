/*
 * Replaces, loads and saves the project held in the AppContext and keeps the window's views in
 * step with it. New and the Open commands first pass MayLetChangesGo, then clearProject empties
 * ports and instruments on a hidden canvas, the file is loaded if there is one, and the canvas is
 * shown again with a fresh undo history and title. Both save commands end in saveProject.
 * FileLoad.FileName is the shared state that decides between them: while it is empty, saving asks
 * for a name. Parts of the main form may be null and are then skipped.
 */
#include "file_handling.h"

#include "elements/edit_panel.h"
#include "elements/gx_element.h"
#include "elements/show_in_view.h"
#include "instruments/instrument_kinds.h"
#include "port_file_sets.h"
#include "ports/port.h"
#include "properties/property_editor.h"
#include "recent_projects.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tab_bar.h"
#include "ui/ports/interface_sheet.h"
#include "undo_history.h"
#include "window_title.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace gaugix {

namespace {

// The messages of the header, for the catalogue; shown by fileHandlingText().
[[maybe_unused]] const char* const kMessages[] = {
    QT_TRANSLATE_NOOP("gaugix::TFileHandling", "Fehler beim Öffnen der Datei."),
    QT_TRANSLATE_NOOP("gaugix::TFileHandling",
                      "Fehler beim Speichern: Datei kann nicht geöffnet werden."),
    QT_TRANSLATE_NOOP("gaugix::TFileHandling",
                      "Fehler beim Öffnen der Datei: Das Projekt hat mehr als %1 Instrumente."),
    QT_TRANSLATE_NOOP("gaugix::TFileHandling",
                      "Fehler beim Öffnen der Datei: Das Projekt hat mehr als %1 Schnittstellen."),
    QT_TRANSLATE_NOOP("gaugix::TFileHandling",
                      "Einstellungen aus der Projektdatei nicht übernommen:\n%1"),
    QT_TRANSLATE_NOOP("gaugix::TFileHandling", "Die Datei %1 gibt es nicht mehr. Sie wurde aus "
                                               "der Liste „Zuletzt geöffnet“ entfernt."),
    QT_TRANSLATE_NOOP("gaugix::TFileHandling", "Änderungen speichern?"),
};

// The lookup goes by the source text, so a message changed in the header must be changed in
// kMessages in the same way; otherwise its translation is not found and the German text appears.
QString fileHandlingText(const char* message) {
    return QCoreApplication::translate("gaugix::TFileHandling", message);
}

// Meant for results other than Loaded. The two limit messages have their %1 filled with the limit;
// whatever else went wrong gets the general text.
QString openErrorText(TFileLoad::LoadResult result) {
    switch (result) {
    case TFileLoad::LoadResult::TooLarge:
        return fileHandlingText(TFileHandling::kTooLargeError).arg(kMaxInstruments);
    case TFileLoad::LoadResult::TooManyPorts:
        return fileHandlingText(TFileHandling::kTooManyPortsError).arg(kMaxPorts);
    default:
        return fileHandlingText(TFileHandling::kOpenError);
    }
}

} // namespace

DialogHooks DialogHooks::Platform() {
    DialogHooks hooks;
    auto ask = [](QWidget* parent, const FileDialogSetup& setup, bool save) {
        QFileDialog dialog(parent, setup.Title, setup.Directory, setup.Filter);
        if (save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setDefaultSuffix(setup.DefaultSuffix);
            // As the platform does by default: no question before overwriting.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        // An empty text stands for cancel, which is what the callers test for.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    // Both hooks hold their own copy of ask, because they live on after this function returns.
    hooks.OpenFileName = [ask](QWidget* parent, const FileDialogSetup& setup) {
        return ask(parent, setup, false);
    };
    hooks.SaveFileName = [ask](QWidget* parent, const FileDialogSetup& setup) {
        return ask(parent, setup, true);
    };
    hooks.Message = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QStringLiteral("Gaugix"), text);
    };
    hooks.AskSave = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Gaugix"), text,
                        QMessageBox::NoButton, parent);
        QPushButton* save =
            box.addButton(QCoreApplication::translate("gaugix::TFileHandling", "Speichern"),
                          QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(QCoreApplication::translate("gaugix::TFileHandling", "Verwerfen"),
                          QMessageBox::DestructiveRole);
        QPushButton* cancel =
            box.addButton(QCoreApplication::translate("gaugix::TFileHandling", "Abbrechen"),
                          QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel); // also what closing the box means
        box.exec();
        // Save and Discard must be clicked explicitly; any other way out of the box counts as
        // Cancel, so the project is kept.
        if (box.clickedButton() == save)
            return SaveChoice::Save;
        return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
    };
    return hooks;
}

// The form becomes the QObject parent and deletes this object. The start directory is read once
// here, so a later change of the working directory does not move the dialogs.
TFileHandling::TFileHandling(TMainForm& form, AppContext& context, DialogHooks hooks)
    : QObject(&form), m_form(form), m_context(context), m_hooks(std::move(hooks)),
      m_startDirectory(QDir::currentPath()) {}

FileDialogSetup TFileHandling::OpenDialog() const {
    return {QCoreApplication::translate("gaugix::TFileHandling", "Öffnen"),
            QCoreApplication::translate("gaugix::TFileHandling", "Gaugix Projekt (*.gaux)"),
            m_startDirectory, QString()};
}

FileDialogSetup TFileHandling::SaveDialog() const {
    return {QCoreApplication::translate("gaugix::TFileHandling", "Speichern unter"),
            QCoreApplication::translate("gaugix::TFileHandling", "Gaugix Projekt (*.gaux)"),
            m_startDirectory, QStringLiteral("gaux")};
}

void TFileHandling::selectEditPage() {
    if (m_form.TabBar != nullptr)
        m_form.TabBar->SetActive(1);
}

QWidget* TFileHandling::canvas() const {
    return m_form.RunSheet != nullptr ? m_form.RunSheet->Canvas() : nullptr;
}

void TFileHandling::showCanvas() {
    if (QWidget* shown = canvas())
        ShowInView(*shown, *shown);
}

// clearProject leaves the canvas hidden, so showCanvas has to follow it. The history is cleared
// after the project is emptied, so that undo cannot reach back into the old one.
void TFileHandling::NewProject() {
    if (!MayLetChangesGo())
        return;
    clearProject();
    showCanvas();
    selectEditPage();
    clearHistory();
    refreshTitle();
}

// Not a pure query: it commits pending entries and takes a checkpoint before it looks at the
// stack. In the other order, text still being typed would be missed and the project reported as
// unchanged. Without an undo history nothing counts as unsaved.
bool TFileHandling::HasUnsavedChanges() {
    if (m_form.Undo == nullptr)
        return false;
    // What is being typed is part of the project, as a save would take it.
    TPropertyEditor::CommitFocusedEntry();
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->CommitEdits();
    m_form.Undo->Checkpoint();
    return !m_form.Undo->Stack().isClean();
}

bool TFileHandling::MayLetChangesGo() {
    // The hook is tested first: when nobody can be asked, pending entries are not committed here
    // either.
    if (!m_hooks.AskSave || !HasUnsavedChanges())
        return true;
    switch (m_hooks.AskSave(&m_form, fileHandlingText(TFileHandling::kAskSave))) {
    case SaveChoice::Save:
        // A failed save or a cancelled Save As gives false, so the caller stops and the changes
        // are not lost.
        return SaveCurrentProject();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void TFileHandling::refreshTitle() {
    if (m_form.Title != nullptr)
        m_form.Title->Refresh();
}

// The order matters: the connection ends before its ports are removed, and the marks, the property
// panel and the port settings are put away before the objects they refer to go. It does not ask
// about unsaved changes; that is up to the callers.
void TFileHandling::clearProject() {
    m_context.Terminal.Disconnect();
    if (m_form.EditPanel != nullptr)
        m_form.EditPanel->UnmarkAll();
    TPropertyEditor::HidePanel();
    // Instruments go and come on a hidden canvas: on a visible one Qt works out
    // every sibling's overlap again for each instrument, which makes a large
    // project take quadratic time. The caller shows the canvas once at the end
    // (showCanvas).
    if (QWidget* hidden = canvas())
        hidden->hide();
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->HideSettings();
    m_context.Ports.RemoveAll();
    // The captions are refreshed once the list is empty, so they do not show removed ports.
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->RefreshCaptions();
    m_context.Elements.DestroyAll();
    m_context.FileLoad.FileName.clear(); // ProjectDir stays
}

void TFileHandling::OpenProject() {
    if (!MayLetChangesGo())
        return;
    const QString fileName = m_hooks.OpenFileName(&m_form, OpenDialog());
    if (fileName.isEmpty())
        return;
    OpenProjectFile(fileName);
}

// Does not ask about unsaved changes: OpenProject and OpenRecentProject do that before they call
// it, and a new caller must do the same.
void TFileHandling::OpenProjectFile(const QString& fileName) {
    clearProject();
    // Load takes no file name, so the project file has to be set first; clearProject has just
    // emptied it.
    m_context.FileLoad.SetProjectFile(fileName.toStdString());
    const TFileLoad::LoadResult result = m_context.FileLoad.Load();
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->RefreshCaptions();
    // The edit page is chosen while the canvas is still hidden: its colour reaches
    // every instrument, and on a shown canvas each would ask for a repaint alone.
    selectEditPage();
    showCanvas();
    if (QWidget* shown = canvas())
        shown->setFocus(); // as choosing the edit page does
    if (result != TFileLoad::LoadResult::Loaded) {
        // The project stays empty and unnamed: a save must not overwrite a file
        // that could not be read.
        m_context.FileLoad.FileName.clear();
        m_hooks.Message(&m_form, openErrorText(result));
    } else {
        // Refused settings do not make the load fail: the project is open and the user is told
        // what was left out.
        tellRefused();
        if (m_remembersProjects)
            RecentProjects::Add(fileName);
    }
    // Cleared after the load, so that undo starts from the project as loaded, or from the empty
    // one after a failure.
    clearHistory();
    refreshTitle();
}

// Each text is cleared as it is collected, so it is told once. Two ports with a refused setting
// give one message, their texts on separate lines in place of %1; with none, no box appears.
void TFileHandling::tellRefused() {
    QStringList refused;
    for (TGXPort* port : m_context.Ports.Ports()) {
        if (!port->Refused.empty())
            refused << QString::fromStdString(port->Refused);
        port->Refused.clear();
    }
    if (!refused.isEmpty())
        m_hooks.Message(&m_form,
                        fileHandlingText(TFileHandling::kRefusedSettings).arg(refused.join('\n')));
}

void TFileHandling::OpenRecentProject(const QString& fileName) {
    // Checked before the question about unsaved changes, so nobody is asked to save for a project
    // that cannot be opened. A directory of that name counts as missing too.
    if (!QFileInfo(fileName).isFile()) {
        RecentProjects::Remove(fileName);
        m_hooks.Message(&m_form, fileHandlingText(TFileHandling::kRecentMissing)
                                     .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    if (!MayLetChangesGo())
        return;
    OpenProjectFile(fileName);
}

void TFileHandling::clearHistory() {
    if (m_form.Undo != nullptr)
        m_form.Undo->Clear();
}

// Returns false both when the dialog is cancelled and when writing fails; MayLetChangesGo relies
// on this to keep the project. The property panel is hidden in either case.
bool TFileHandling::SaveProjectAs() {
    QString fileName = m_hooks.SaveFileName(&m_form, SaveDialog());
    bool saved = false;
    if (!fileName.isEmpty()) {
        // A name typed without an extension gets the project extension.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += QStringLiteral(".gaux");
        m_context.FileLoad.SetProjectFile(fileName.toStdString());
        saved = saveProject();
    }
    TPropertyEditor::HidePanel();
    return saved;
}

bool TFileHandling::SaveCurrentProject() {
    // The name is empty after New and after a failed open, so a plain save then turns into Save
    // As.
    if (m_context.FileLoad.FileName.empty())
        return SaveProjectAs();
    const bool saved = saveProject();
    TPropertyEditor::HidePanel();
    return saved;
}

// Expects the project file to be set already, which both callers see to. It gathers ports and
// instruments into one list, lets FileLoad write it and reports a failure itself, so callers need
// only the result.
bool TFileHandling::saveProject() {
    // A port setting still being typed is saved too.
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->CommitEdits();
    // Ports come before instruments in the list. The items hold bare pointers to live objects, so
    // neither list may change until SaveProject returns.
    std::vector<TFileLoad::SaveItem> items;
    for (TGXPort* port : m_context.Ports.Ports())
        if (auto* object = dynamic_cast<FileObject*>(port))
            items.push_back({port->FileSet, object});
    for (TGXElement* element : m_context.Elements.Elements)
        if (!element->IsSubElement)
            items.push_back({element->FileSet, element});
    const bool saved = m_context.FileLoad.SaveProject(items, [this](FileObject&) {
        m_hooks.Message(&m_form, QString::fromUtf8(TFileLoad::kMissingSetMessage));
    });
    if (!saved)
        m_hooks.Message(&m_form, fileHandlingText(TFileHandling::kSaveError));
    else {
        // Done on success alone, so that after a failed save the changes still count as unsaved
        // and are asked about again.
        if (m_form.Undo != nullptr)
            m_form.Undo->MarkSaved();
        if (m_remembersProjects)
            RecentProjects::Add(QString::fromStdString(m_context.FileLoad.FileName));
    }
    // Refreshed after a failure too, since Save As has already set a new file name by then.
    refreshTitle();
    return saved;
}

} // namespace gaugix
