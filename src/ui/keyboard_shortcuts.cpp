/*
 * Binds the program's keys to the form's actions through window-wide shortcuts that differ in how
 * they treat a focused edit field. Those of add stay silent there, those of addCommitting first
 * commit a property entry, and those of addForEditMode are add with a further test for edit mode.
 * The tests run when the key is pressed, not when the shortcut is set up, so EditPanel and Undo
 * may be assigned to the form after construction.
 */
#include "keyboard_shortcuts.h"

#include "elements/edit_panel.h"
#include "main_form.h"
#include "properties/property_editor.h"
#include "ui/help/open_guide.h"
#include "ui/project/dashboard_image.h"
#include "ui/project/undo_history.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace gaugix {

KeyboardShortcuts::KeyboardShortcuts(TMainForm& form) : QObject(&form), m_form(form) {
    TMainForm* f = &form;
    addCommitting(QKeySequence(Qt::CTRL | Qt::Key_N), [f] { f->NewClick(); });
    addCommitting(QKeySequence(Qt::CTRL | Qt::Key_O), [f] { f->OpenClick(); });
    addCommitting(QKeySequence(Qt::CTRL | Qt::Key_S), [f] { f->SaveClick(); });
    addCommitting(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [f] { f->SaveAsClick(); });
    addCommitting(QKeySequence(Qt::Key_F5), [f] { f->ButtonConnectClick(); });
    addCommitting(QKeySequence(Qt::SHIFT | Qt::Key_F5), [f] { f->ButtonDisconnectClick(); });
    addCommitting(QKeySequence(Qt::CTRL | Qt::Key_P), [f] { ExportDashboardImage(*f); });
    auto undo = [f] {
        if (f->Undo != nullptr)
            f->Undo->Undo();
    };
    auto redo = [f] {
        if (f->Undo != nullptr)
            f->Undo->Redo();
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), undo);
    add(QKeySequence(Qt::CTRL | Qt::Key_Y), redo);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo);
    addForEditMode(QKeySequence(Qt::CTRL | Qt::Key_C), [f] { f->EditPanel->CopyFirstMarked(); });
    addForEditMode(QKeySequence(Qt::CTRL | Qt::Key_V), [f] { f->EditPanel->PasteElement(); });
    addForEditMode(QKeySequence(Qt::CTRL | Qt::Key_D),
                   [f] { f->EditPanel->DuplicateFirstMarked(); });
    addForEditMode(QKeySequence(Qt::CTRL | Qt::Key_A), [f] { f->EditPanel->MarkAll(); });
    // Help is wanted most while typing an expression, so F1 works from a field too.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &m_form);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [f] { OpenGuideInView(*f); });
}

bool KeyboardShortcuts::EditFieldHasFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    // A combo box that is not editable takes no typed text, so the shortcuts keep working while it
    // has the focus.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->isEditable();
    // The casts also match derived classes, and read-only text views count as edit fields too.
    return qobject_cast<QLineEdit*>(focus) != nullptr ||
           qobject_cast<QAbstractSpinBox*>(focus) != nullptr ||
           qobject_cast<QTextEdit*>(focus) != nullptr ||
           qobject_cast<QPlainTextEdit*>(focus) != nullptr;
}

void KeyboardShortcuts::add(const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, &m_form);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [action = std::move(action)] {
        if (!EditFieldHasFocus())
            action();
    });
}

void KeyboardShortcuts::addCommitting(const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, &m_form);
    shortcut->setContext(Qt::WindowShortcut);
    TMainForm* f = &m_form;
    connect(shortcut, &QShortcut::activated, this, [f, action = std::move(action)] {
        // Three cases: a property entry is committed and the action follows; another edit field
        // keeps the key and nothing happens; without an edit field the action runs at once. Ctrl+S
        // in a property field therefore saves the text just typed, while in the simulation entry
        // it does nothing.
        if (TPropertyEditor::CommitFocusedEntry()) {
            // The commit is its own undo step, taken before the action, so a save
            // marks the project with the typed text as the clean state.
            if (f->Undo != nullptr)
                f->Undo->Checkpoint();
        } else if (EditFieldHasFocus()) {
            return;
        }
        action();
    });
}

void KeyboardShortcuts::addForEditMode(const QKeySequence& keys, std::function<void()> action) {
    TMainForm* f = &m_form;
    // Both conditions must hold: add checks the focus first, then this wrapper checks the mode.
    // The actions use EditPanel without a test of their own, so they rely on the null check here.
    add(keys, [f, action = std::move(action)] {
        if (f->EditPanel != nullptr && f->EditPanel->EditMode())
            action();
    });
}

} // namespace gaugix
