// The keyboard shortcuts a desktop program has: Ctrl+N, Ctrl+O, Ctrl+S and
// Ctrl+Shift+S for the file actions, Ctrl+C, Ctrl+V, Ctrl+D and Ctrl+A in edit
// mode, F5 and Shift+F5 to connect and disconnect, Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z for undo and redo, Ctrl+P for the dashboard image, F1 for the
// user's guide. None but F1 fires while an edit field has the focus: there the keys
// belong to the field.
// Only the file, image and connection keys also work from a property field, which
// commits its text first (its own editing keys stay its own).
#pragma once

#include <QObject>

#include <functional>

class QKeySequence;

namespace gaugix {

class TMainForm;

class KeyboardShortcuts : public QObject {
public:
    explicit KeyboardShortcuts(TMainForm& form);

    // A line edit, spin box, text editor or editable combo box has the focus.
    static bool EditFieldHasFocus();

private:
    void add(const QKeySequence& keys, std::function<void()> action);
    void addCommitting(const QKeySequence& keys, std::function<void()> action);
    void addForEditMode(const QKeySequence& keys, std::function<void()> action);

    TMainForm& m_form;
};

} // namespace gaugix
