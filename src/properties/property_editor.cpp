/*
 * Keeps the property panel in step with one instrument at a time. ShowElement commits a pending
 * edit to the old element, switches element and kind, refills the rows of the matching listing and
 * reveals its scroll box; the rows in turn find their target through CurrentElement. The state is
 * shared by the whole process and holds widgets in QPointers, so a destroyed listing, form or
 * panel reads as null. A listing must be registered for a kind before an element of that kind can
 * be shown.
 */
#include "property_editor.h"

#include "ee_eintrag.h"
#include "ee_line_list_entry.h"
#include "ee_listing.h"
#include "property_form.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>

#include <array>

namespace gaugix {

namespace {
// Keeps the position and size rows in step with the instrument the panel shows,
// however it moved or resized.
class GeometryWatcher : public QObject {
public:
    // Moves the event filter from the old element to the new one; null only detaches. An element
    // destroyed in the meantime has already cleared the QPointer, so the filter is not removed
    // from a dead object.
    void Watch(TGXElement* element) {
        if (m_element == element)
            return;
        if (m_element != nullptr)
            m_element->removeEventFilter(this);
        m_element = element;
        if (m_element != nullptr)
            m_element->installEventFilter(this);
    }

protected:
    // Qt sends move and resize events to a widget that already has its new geometry, so the rows
    // can re-read it here. Returning false lets the element handle the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_element &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            TPropertyEditor::RefreshGeometryEntries();
        return false;
    }

private:
    QPointer<TGXElement> m_element;
};

struct EditorState {
    // Kinds run from 0 to kMaxKind inclusive, so a highest kind of 14 needs 15 slots.
    std::array<QPointer<TEEListing>, TPropertyEditor::kMaxKind + 1> listings;
    QPointer<TEEListing> currentListing;
    QPointer<QWidget> entryParent;
    QPointer<TPropertyForm> form;
    QPointer<QWidget> panel;
    GeometryWatcher watcher;
};

// Built on the first call, so its users do not depend on the order in which static objects of
// different source files are initialised.
EditorState& state() {
    static EditorState s;
    return s;
}

bool validKind(int kind) {
    return kind >= 0 && kind <= TPropertyEditor::kMaxKind;
}
} // namespace

std::function<void(const QString&)> TPropertyEditor::ShowMessage = [](const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
};

// A kind outside the table, such as -1 or 15, changes nothing. Otherwise a later registration
// replaces an earlier one of the same kind, and CurrentKind moves to the new listing, even if the
// panel is showing an element of another kind. The listing must not be null.
void TPropertyEditor::RegisterListing(TEEListing* listing, int kind) {
    if (!validKind(kind))
        return;
    state().listings[kind] = listing;
    state().entryParent = listing->Content();
    CurrentKind = kind;
}

TEEListing* TPropertyEditor::Listing(int kind) {
    return validKind(kind) ? state().listings[kind].data() : nullptr;
}

TEEListing* TPropertyEditor::CurrentListing() {
    return state().currentListing.data();
}

void TPropertyEditor::SetCurrentListing(TEEListing* listing) {
    state().currentListing = listing;
}

QWidget* TPropertyEditor::EntryParent() {
    return state().entryParent.data();
}

void TPropertyEditor::SetForm(TPropertyForm* form) {
    state().form = form;
}

TPropertyForm* TPropertyEditor::Form() {
    return state().form.data();
}

void TPropertyEditor::SetPanel(QWidget* panel) {
    state().panel = panel;
}

QWidget* TPropertyEditor::Panel() {
    return state().panel.data();
}

// Forgets the widgets without deleting them. Watch(nullptr) takes the event filter off an element
// that is still alive. A replaced ShowMessage stays in place.
void TPropertyEditor::Reset() {
    EditorState& s = state();
    s.listings.fill(nullptr);
    s.currentListing = nullptr;
    s.entryParent = nullptr;
    s.form = nullptr;
    s.panel = nullptr;
    s_currentElement = nullptr;
    s.watcher.Watch(nullptr);
    s_fileLoad = nullptr;
    CurrentKind = 0;
    NextTop = 0;
}

bool TPropertyEditor::panelVisible() {
    QWidget* panel = Panel();
    if (panel == nullptr)
        return false;
    if (panel->isWindow() || panel->parentWidget() == nullptr)
        return !panel->isHidden();
    // Tells whether the panel would be visible once its parent is, so a panel in a main window
    // that is not yet shown counts as visible. A panel without a parent is judged by its own
    // hidden flag above.
    return panel->isVisibleTo(panel->parentWidget());
}

void TPropertyEditor::commitPendingEdit() {
    // An edit box that loses the focus reports that editing is done and commits
    // its text to the element it was showing. Focus elsewhere (the canvas a click
    // on an instrument focused, where the arrow keys act) stays where it is.
    TEEListing* listing = Listing(CurrentKind);
    if (listing == nullptr)
        return;
    // Asks the window, not the application, so the edit box is found even while another window is
    // active.
    QWidget* focus = listing->ScrollBox()->window()->focusWidget();
    if (focus == nullptr || !listing->ScrollBox()->isAncestorOf(focus))
        return;
    listing->ScrollBox()->setFocus(Qt::OtherFocusReason);
}

void TPropertyEditor::ShowElement(TGXElement* element) {
    if (element == nullptr)
        return;
    // A text still being typed belongs to the element shown so far: commit it
    // before the entries are refilled (and perhaps change hands).
    if (panelVisible())
        commitPendingEdit();
    if (QWidget* panel = Panel())
        panel->show();
    s_currentElement = element;
    state().watcher.Watch(element);
    // Must come before CurrentKind changes, because afterwards the lookup would find the new
    // listing and leave the old one on screen.
    if (TEEListing* previous = Listing(CurrentKind))
        previous->ScrollBox()->hide();
    CurrentKind = element->Kind;
    TEEListing* listing = Listing(CurrentKind);
    // Without a listing the panel stays open with the old scroll box hidden. Element and kind are
    // already switched, so the refresh methods find no listing either and do nothing.
    if (listing == nullptr) {
        if (ShowMessage)
            ShowMessage(QString::fromUtf8(kMissingListingMessage));
        return;
    }
    for (TEEEintrag* entry : listing->Entries)
        entry->Update(*element);
    listing->FitContent();
    listing->ScrollBox()->show();
}

// CurrentElement survives the hiding, which is why ShownElement has to test the panel's visibility
// as well.
void TPropertyEditor::HidePanel() {
    if (!panelVisible())
        return;
    commitPendingEdit();
    Panel()->hide();
}

void TPropertyEditor::RefreshEntries() {
    TEEListing* listing = Listing(CurrentKind);
    TGXElement* element = CurrentElement();
    if (listing == nullptr || element == nullptr)
        return;
    for (TEEEintrag* entry : listing->Entries)
        entry->Update(*element);
}

void TPropertyEditor::RefreshGeometryEntries() {
    TEEListing* listing = Listing(CurrentKind);
    TGXElement* element = CurrentElement();
    // The kinds can differ because RegisterListing also sets CurrentKind; rows of one kind must
    // not be filled from an element of another.
    if (listing == nullptr || element == nullptr || element->Kind != CurrentKind || !panelVisible())
        return;
    for (TEEEintrag* entry : listing->Entries)
        if (entry->ShowsGeometry)
            entry->Update(*element);
}

TGXElement* TPropertyEditor::ShownElement() {
    return panelVisible() ? CurrentElement() : nullptr;
}

void TPropertyEditor::ArrangeEntries() {
    TEEListing* listing = Listing(CurrentKind);
    if (listing == nullptr)
        return;
    int top = 0;
    for (TEEEintrag* entry : listing->Entries) {
        // isHidden looks only at the entry's own flag, so stacking also works while the panel is
        // hidden. Of three rows 30 high with the second hidden, the others land at 0 and 30.
        if (entry->isHidden())
            continue;
        entry->move(entry->x(), top);
        top += entry->height();
    }
    listing->FitContent();
}

bool TPropertyEditor::CommitFocusedEntry() {
    TPropertyForm* form = Form();
    QWidget* focus = QApplication::focusWidget();
    // A list typed line by line has no Enter of its own: the box commits as a whole.
    if (form != nullptr && focus != nullptr && form->isAncestorOf(focus)) {
        // The focus may sit on a child of the list row, so the search climbs through the parents
        // until it meets the row.
        for (QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
            if (auto* list = qobject_cast<TEEEZeilenliste*>(widget)) {
                list->Commit();
                return true;
            }
        }
    }
    // qobject_cast passes null through, so the test below covers a missing focus as well as a
    // widget that is no line edit.
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (edit == nullptr || form == nullptr || !form->isAncestorOf(edit))
        return false;
    // What Enter does: the entry writes the text and the box keeps the focus.
    emit edit->editingFinished();
    return true;
}

} // namespace gaugix
