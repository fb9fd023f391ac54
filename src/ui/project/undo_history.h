// Undo and redo of every change to the dashboard. A step holds the project's
// sections as text, before and after the change, exactly as the project file
// stores them; undoing reads the sections that differ back through the kinds' file
// sets. So a new instrument or port kind needs no undo code of its own, and what
// undo restores is what a save and a load would have restored.
//
// Steps are taken at checkpoints: after every user gesture (a mouse button or key
// let go, a field's editing finished) the history compares the project with the
// last checkpoint and records one step when something changed. A drag of several
// instruments is one gesture, so one step; so is one committed property edit.
#pragma once

#include <QObject>
#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

namespace gaugix {

struct AppContext;
class FileObject;
class TFLSet;
class TGXElement;
class TMainForm;

class UndoHistory : public QObject {
public:
    // One section of the project file, shared between the snapshots it is equal in.
    using Section = std::shared_ptr<const std::string>;
    struct Snapshot {
        std::vector<Section> Ports;
        std::vector<Section> Elements; // stacking order, bottom first
    };

    UndoHistory(TMainForm& form, AppContext& context);
    ~UndoHistory() override;

    QUndoStack& Stack() { return m_stack; }
    void Undo();
    void Redo();

    // Records what changed since the last checkpoint as one step; nothing when the
    // project is as it was.
    void Checkpoint();
    // "Neu" and "Öffnen": the history starts again from the project as it is now.
    void Clear();
    // A save: the state the undo stack calls clean.
    void MarkSaved() { m_stack.setClean(); }
    // Checkpoints after every gesture anywhere in the program.
    void WatchGestures();

    // The project as the file would store it.
    Snapshot Take() const;
    // Makes the project equal to the snapshot.
    void Apply(const Snapshot& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Section section(const TFLSet* set, FileObject& object, const std::vector<Section>& before,
                    std::size_t index) const;
    void applyPorts(const std::vector<Section>& current, const std::vector<Section>& target);
    void applyElements(const std::vector<Section>& current, const std::vector<Section>& target);
    void readInto(TGXElement& element, const std::string& text);
    void readNew(const std::vector<Section>& sections, std::size_t from, std::size_t to);
    void scheduleCheckpoint();

    TMainForm& m_form;
    AppContext& m_context;
    QUndoStack m_stack;
    Snapshot m_baseline;
    bool m_applying = false;
    bool m_checkpointPending = false;
};

} // namespace gaugix
