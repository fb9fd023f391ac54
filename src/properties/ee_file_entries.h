// File name rows: a file to write (recorder) and a picture file to read. A file
// chosen in the project's directory is stored by its bare name, so it moves with
// the project.
#pragma once

#include "ee_eintrag.h"

class QLineEdit;
class QToolButton;

namespace gaugix {

struct FileDialogRequest;

class TEEEFileEntry : public TEEEintrag {
    Q_OBJECT

public:
    void Update(TGXElement& element) override;
    QLineEdit* Edit() const { return m_edit; }
    QToolButton* DialogButton() const { return m_button; }
    const std::string& FileName() const { return m_fileName; }

protected:
    TEEEFileEntry(const QString& caption, TextGetter getter, TextSetter setter);
    // The dialog this row opens; Directory is where it starts without a project.
    virtual FileDialogRequest DialogRequest() const = 0;

private:
    void editingDone();
    void openDialog();

    TextGetter m_getter;
    TextSetter m_setter;
    std::string m_fileName;
    QLineEdit* m_edit;
    QToolButton* m_button;
};

// A file to write; its save dialog starts in the working directory of the moment
// the row was made.
class TEEEDateiauswahl : public TEEEFileEntry {
    Q_OBJECT

public:
    TEEEDateiauswahl(const QString& caption, TextGetter getter, TextSetter setter);

protected:
    FileDialogRequest DialogRequest() const override;

private:
    std::string m_initialDirectory;
};

// A picture file to read; all rows of this kind share one open dialog.
class TEEEBildDatei : public TEEEFileEntry {
    Q_OBJECT

public:
    TEEEBildDatei(const QString& caption, TextGetter getter, TextSetter setter);

protected:
    FileDialogRequest DialogRequest() const override;
};

} // namespace gaugix
