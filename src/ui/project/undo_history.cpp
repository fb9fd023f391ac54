#include "undo_history.h"

#include "elements/edit_panel.h"
#include "elements/gx_element.h"
#include "properties/property_editor.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/ports/interface_sheet.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QUndoCommand>

#include <algorithm>
#include <sstream>

namespace gaugix {

namespace {

constexpr int kUndoLimit = 500;

bool sameSections(const std::vector<UndoHistory::Section>& a,
                  const std::vector<UndoHistory::Section>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const UndoHistory::Section& x, const UndoHistory::Section& y) {
                          return x == y || *x == *y;
                      });
}

// The tag line of a section: its kind.
std::string_view tagOf(const std::string& section) {
    const std::size_t end = section.find_first_of("\r\n");
    return std::string_view(section).substr(0, end);
}

// One step: the project before and after a change.
class SnapshotStep : public QUndoCommand {
public:
    SnapshotStep(UndoHistory& history, UndoHistory::Snapshot before, UndoHistory::Snapshot after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override { m_history.Apply(m_before); }
    void redo() override {
        // Pushed after the change happened: the first redo has nothing to do.
        if (m_done)
            m_history.Apply(m_after);
        m_done = true;
    }

private:
    UndoHistory& m_history;
    UndoHistory::Snapshot m_before;
    UndoHistory::Snapshot m_after;
    bool m_done = false;
};

} // namespace

UndoHistory::UndoHistory(TMainForm& form, AppContext& context)
    : QObject(&form), m_form(form), m_context(context) {
    m_stack.setUndoLimit(kUndoLimit);
    m_baseline = Take();
}

UndoHistory::~UndoHistory() {
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

UndoHistory::Section UndoHistory::section(const TFLSet* set, FileObject& object,
                                          const std::vector<Section>& before,
                                          std::size_t index) const {
    std::ostringstream out;
    m_context.FileLoad.WriteProject(out, {{set, &object}});
    std::string text = out.str();
    // Equal sections share their text with the previous snapshot.
    if (index < before.size() && *before[index] == text)
        return before[index];
    return std::make_shared<const std::string>(std::move(text));
}

UndoHistory::Snapshot UndoHistory::Take() const {
    Snapshot snapshot;
    for (TGXPort* port : m_context.Ports.Ports())
        if (auto* object = dynamic_cast<FileObject*>(port))
            snapshot.Ports.push_back(
                section(port->FileSet, *object, m_baseline.Ports, snapshot.Ports.size()));
    for (TGXElement* element : m_context.Elements.Elements)
        if (!element->IsSubElement)
            snapshot.Elements.push_back(
                section(element->FileSet, *element, m_baseline.Elements, snapshot.Elements.size()));
    return snapshot;
}

void UndoHistory::Checkpoint() {
    m_checkpointPending = false;
    if (m_applying)
        return;
    Snapshot now = Take();
    if (sameSections(now.Ports, m_baseline.Ports) &&
        sameSections(now.Elements, m_baseline.Elements))
        return;
    Snapshot before = std::move(m_baseline);
    m_baseline = now;
    m_stack.push(new SnapshotStep(*this, std::move(before), std::move(now)));
}

void UndoHistory::Clear() {
    m_stack.clear();
    m_baseline = Take();
}

void UndoHistory::Undo() {
    // A change not yet recorded becomes a step of its own first.
    Checkpoint();
    m_stack.undo();
}

void UndoHistory::Redo() {
    Checkpoint();
    m_stack.redo();
}

void UndoHistory::Apply(const Snapshot& target) {
    m_applying = true;
    const QPointer<TGXElement> shown = TPropertyEditor::ShownElement();
    TPropertyEditor::HidePanel();
    m_form.CloseChannelTable();
    const Snapshot now = Take();
    applyPorts(now.Ports, target.Ports);
    applyElements(now.Elements, target.Elements);
    m_context.Elements.BuildDependencies(m_context.Terminal);
    // The recorder shows only while editing, also when it came back.
    m_context.Elements.SetEditOnlyVisible(
        (m_form.EditPanel != nullptr && m_form.EditPanel->EditMode()) ||
        m_context.Elements.CompileStateShown());
    if (m_form.EditPanel != nullptr) {
        m_form.EditPanel->RefreshAllOverlays();
        m_form.EditPanel->RefreshMarks();
    }
    m_baseline = target;
    m_applying = false;
    // The panel stays with an instrument that was read back in place, showing
    // its restored values.
    const auto& all = m_context.Elements.Elements;
    if (shown != nullptr && std::find(all.begin(), all.end(), shown.data()) != all.end())
        TPropertyEditor::ShowElement(shown);
}

void UndoHistory::applyPorts(const std::vector<Section>& current,
                             const std::vector<Section>& target) {
    if (sameSections(current, target))
        return;
    // Ports are few and cannot change while connected: they are made anew.
    m_context.Terminal.Disconnect();
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->HideSettings();
    m_context.Ports.RemoveAll();
    std::string text;
    for (const Section& port : target)
        text += *port;
    m_context.FileLoad.ReadProject(text, Reading::Exact);
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->RefreshCaptions();
}

void UndoHistory::applyElements(const std::vector<Section>& current,
                                const std::vector<Section>& target) {
    std::vector<TGXElement*> elements;
    for (TGXElement* element : m_context.Elements.Elements)
        if (!element->IsSubElement)
            elements.push_back(element);

    // The same instruments in the same order: only their settings differ (a move,
    // a property edit). They are read again where they are, and stay marked.
    const bool sameKinds =
        std::equal(current.begin(), current.end(), target.begin(), target.end(),
                   [](const Section& a, const Section& b) { return tagOf(*a) == tagOf(*b); });
    if (sameKinds) {
        for (std::size_t i = 0; i < target.size(); ++i)
            if (*current[i] != *target[i])
                readInto(*elements[i], *target[i]);
        return;
    }

    // Instruments came, went or changed places: those between the equal bottom and
    // top of the stack are made anew from their sections.
    std::size_t bottom = 0;
    while (bottom < current.size() && bottom < target.size() && *current[bottom] == *target[bottom])
        ++bottom;
    std::size_t top = 0;
    while (top < current.size() - bottom && top < target.size() - bottom &&
           *current[current.size() - 1 - top] == *target[target.size() - 1 - top])
        ++top;
    if (m_form.EditPanel != nullptr)
        m_form.EditPanel->UnmarkAll();
    for (std::size_t i = bottom; i < current.size() - top; ++i)
        elements[i]->Destroy();
    readNew(target, bottom, target.size() - top);
    // The new instruments were stacked on top; the equal top goes back above them.
    for (std::size_t i = current.size() - top; i < current.size(); ++i) {
        TGXElement* element = elements[i];
        if (m_form.EditPanel != nullptr)
            m_form.EditPanel->BringToFront(element);
        else
            m_context.Elements.MoveToEnd(element);
    }
}

void UndoHistory::readInto(TGXElement& element, const std::string& text) {
    if (element.FileSet == nullptr)
        return;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line); // the tag
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Read back exactly as written: an instrument dragged past the left edge
        // keeps its negative position.
        element.FileSet->ParseLine(line, element, Reading::Exact);
    }
    element.EditSync();
}

void UndoHistory::readNew(const std::vector<Section>& sections, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += *sections[i];
    m_context.FileLoad.ReadProject(text, Reading::Exact);
}

void UndoHistory::WatchGestures() {
    qApp->installEventFilter(this);
}

bool UndoHistory::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
        scheduleCheckpoint();
        break;
    case QEvent::KeyRelease:
        // A held key repeats; its moves end as one step when it is let go.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            scheduleCheckpoint();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void UndoHistory::scheduleCheckpoint() {
    if (m_checkpointPending || m_applying)
        return;
    m_checkpointPending = true;
    // After the gesture's own handlers have made their change.
    QTimer::singleShot(0, this, [this] { Checkpoint(); });
}

} // namespace gaugix
