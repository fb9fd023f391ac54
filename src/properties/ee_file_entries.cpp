/*
 * Shows an element's file name in a text box with a button beside it that opens a file dialog.
 * Typed and chosen names end the same way: the current element is looked up, RefuseUnsaveable
 * checks the name, and then m_fileName and the setter receive it. The two concrete rows differ in
 * the request that DialogRequest hands to openDialog.
 */
#include "ee_file_entries.h"

#include "color_swatch.h"
#include "project/file_load.h"
#include "project/file_object.h"
#include "project/project_paths.h"
#include "property_dialogs.h"
#include "property_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

namespace gaugix {

namespace {
std::string workingDirectory() {
    return QDir::currentPath().toStdString();
}

std::string projectDir() {
    TFileLoad* fileLoad = TPropertyEditor::FileLoad();
    return fileLoad ? fileLoad->ProjectDir : std::string();
}

// The one open dialog of the picture rows, made with the first of them.
FileDialogRequest& pictureDialog() {
    // Built on the first call only, so the start directory is the working directory of that
    // moment, whatever it becomes later.
    static FileDialogRequest request{
        QT_TRANSLATE_NOOP("gaugix::Properties", "Bilddatei auswählen"), workingDirectory(),
        QT_TRANSLATE_NOOP("gaugix::Properties", "Bildformate (*.png *.bmp *.jpg *.jpeg)"), false,
        true};
    return request;
}
} // namespace

TEEEFileEntry::TEEEFileEntry(const QString& caption, TextGetter getter, TextSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)) {
    MakeLabel(caption);
    m_edit = MakeEdit(140, 7, 187, 20);
    m_button = MakeDialogButton(this, 332, 7);
    OnEditingDone(m_edit, [this] { editingDone(); });
    connect(m_button, &QToolButton::clicked, this, [this] { openDialog(); });
}

void TEEEFileEntry::Update(TGXElement& element) {
    CurrentIndex = Index;
    m_fileName = m_getter(element);
    m_edit->setText(ToQString(m_fileName));
}

void TEEEFileEntry::editingDone() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    const std::string typed = FromQString(m_edit->text());
    if (RefuseUnsaveable(m_edit, typed))
        return;
    CurrentIndex = Index;
    m_fileName = typed;
    m_setter(*element, m_fileName);
}

void TEEEFileEntry::openDialog() {
    if (!PropertyDialogs::ChooseFile)
        return;
    FileDialogRequest request = DialogRequest();
    // DialogRequest returns by value, so putting the project's directory in here leaves the shared
    // picture request and m_initialDirectory as they were.
    const std::string directory = projectDir();
    if (!directory.empty())
        request.Directory = directory;
    std::optional<std::string> chosen = PropertyDialogs::ChooseFile(request);
    // Looked up after the dialog has closed, so the name goes to the element that is current then.
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (!chosen || element == nullptr)
        return;
    const std::string fileName = MakeRelative(*chosen, directory);
    m_edit->setText(ToQString(fileName));
    // The box already holds the chosen name here; on refusal m_fileName and the element keep the
    // old one.
    if (RefuseUnsaveable(m_edit, fileName))
        return;
    CurrentIndex = Index;
    m_fileName = fileName;
    m_setter(*element, m_fileName);
}

TEEEDateiauswahl::TEEEDateiauswahl(const QString& caption, TextGetter getter, TextSetter setter)
    : TEEEFileEntry(caption, std::move(getter), std::move(setter)),
      m_initialDirectory(workingDirectory()) {}

FileDialogRequest TEEEDateiauswahl::DialogRequest() const {
    return FileDialogRequest{
        QT_TRANSLATE_NOOP("gaugix::Properties", "Dateiname"), m_initialDirectory, {}, true, false};
}

TEEEBildDatei::TEEEBildDatei(const QString& caption, TextGetter getter, TextSetter setter)
    : TEEEFileEntry(caption, std::move(getter), std::move(setter)) {
    // The result is not needed; the call fixes the start directory when the row is built instead
    // of when its dialog first opens.
    pictureDialog();
}

FileDialogRequest TEEEBildDatei::DialogRequest() const {
    return pictureDialog();
}

} // namespace gaugix
