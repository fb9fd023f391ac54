// Undo and redo through the main window: random sequences of edits undone to the
// original project and redone to the final one, byte for byte as saved, also by
// mouse and keys with instruments past the canvas edges; one drag of several
// instruments and one committed property edit as one step each; the keys; the clean
// state at the save point; New and Open clearing the history.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/instrument_kinds.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <random>
#include <string>

namespace gaugix::testing {
namespace {

class UndoTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        history().Clear();
    }

    UndoHistory& history() { return *form->Undo; }
    QWidget* canvas() { return form->RunSheet->Canvas(); }
    TEditPanel* panel() { return form->EditPanel; }

    // The project exactly as "Speichern unter" writes it.
    QByteArray saved() {
        saveAnswer = dir.filePath(QStringLiteral("project.gaux"));
        form->SaveAsClick();
        QFile file(saveAnswer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }

    QPoint inWindow(QPoint canvasPoint) { return canvas()->mapTo(form.get(), canvasPoint); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, modifiers, inWindow(from));
        QPoint at = from;
        while (at != to) {
            const QPoint rest = to - at;
            at += QPoint(std::clamp(rest.x(), -4, 4), std::clamp(rest.y(), -4, 4));
            QTest::mouseMove(form->windowHandle(), inWindow(at));
        }
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, modifiers, inWindow(to));
        QApplication::processEvents(); // the checkpoint runs after the gesture
    }
    void click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, modifiers, inWindow(at));
        QApplication::processEvents();
    }
    void keys(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }

    // One random change of the kinds a user makes.
    void randomEdit(std::mt19937& random) {
        auto pick = [&random](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        auto coordinate = [&random] {
            return std::uniform_int_distribution<int>(-20, 600)(random);
        };
        std::vector<TGXElement*>& all = Elements();
        const int kinds[] = {kNumericDisplay, kRemoteLabel, kFileRecorder};
        switch (all.empty() ? 0 : std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0: // add
            form->Tools->AddButtons[kinds[pick(3)] - 1]->click();
            break;
        case 1: // delete
            panel()->UnmarkAll();
            panel()->MarkInstrument(all[pick(all.size())]);
            panel()->DeleteMarkedElements();
            break;
        case 2: { // move one
            TGXElement* element = all[pick(all.size())];
            element->SetLeftChecked(coordinate());
            element->SetTopChecked(coordinate());
            break;
        }
        case 3: // move several at once
            for (TGXElement* element : all)
                element->SetLeftChecked(element->x() + 10);
            break;
        case 4: // restack
            panel()->SetPopupOverlay(all[pick(all.size())]->EditComp);
            if (random() % 2)
                panel()->BringElementToFront();
            else
                panel()->SendElementToBack();
            break;
        case 5: // copy and paste
            panel()->UnmarkAll();
            panel()->MarkInstrument(all[pick(all.size())]);
            panel()->CopyFirstMarked();
            panel()->PasteElement();
            panel()->UnmarkAll();
            break;
        case 6: // a property
            all[pick(all.size())]->SetSource("#" + std::to_string(pick(999) + 1));
            break;
        case 7: // a port added
            UseUdpPortTo(static_cast<quint16>(40000 + pick(1000)));
            break;
        default: // every port removed
            context->Ports.RemoveAll();
            break;
        }
        history().Checkpoint();
    }

    // The project's text exactly as a save writes it, without touching the disk.
    QByteArray projectBytes() {
        std::vector<TFileLoad::SaveItem> items;
        for (TGXPort* port : context->Ports.Ports())
            if (auto* object = dynamic_cast<FileObject*>(port))
                items.push_back({port->FileSet, object});
        for (TGXElement* element : Elements())
            if (!element->IsSubElement)
                items.push_back({element->FileSet, element});
        std::string text;
        context->FileLoad.WriteProject(text, items);
        return QByteArray::fromStdString(text);
    }

    // Where a user could point at the canvas: inside the sheet's visible part, left
    // of the property panel.
    bool reachable(QPoint canvasPoint) {
        const QPoint at = inWindow(canvasPoint);
        QWidget* viewport = canvas()->parentWidget();
        const QRect visible(viewport->mapTo(form.get(), QPoint(0, 0)), viewport->size());
        if (!visible.adjusted(2, 2, -2, -2).contains(at) || at.x() >= 540)
            return false;
        QWidget* hit = form->childAt(at);
        return hit != nullptr && canvas()->isAncestorOf(hit);
    }
    // The middle of the instrument's part that a user can point at; null if none.
    QPoint pointOn(const TGXElement* element) {
        const QRect visible = element->geometry() & QRect(0, 0, 540, 300);
        const QPoint at = visible.center();
        return visible.isEmpty() || !reachable(at) ? QPoint() : at;
    }

    // One change through the mouse or the keyboard, as a user makes it.
    void randomGesture(std::mt19937& random) {
        auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        std::vector<TGXElement*>& all = Elements();
        TGXElement* target =
            all.empty() ? nullptr
                        : all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
        const QPoint on = target != nullptr ? pointOn(target) : QPoint();
        const int kinds[] = {kNumericDisplay, kRemoteLabel, kLed};
        switch (all.size() < 3 ? 0 : pick(10)) {
        case 0: // add
            QTest::mouseClick(form->Tools->AddButtons[kinds[pick(3)] - 1], Qt::LeftButton);
            QApplication::processEvents();
            break;
        case 1: // mark, or mark one more
            if (!on.isNull())
                click(on, pick(2) ? Qt::ControlModifier : Qt::NoModifier);
            break;
        case 2:
        case 3: { // drag, often past the left or top edge
            if (on.isNull())
                break;
            QPoint to = on + QPoint(pick(301) - 200, pick(121) - 70);
            to = QPoint(std::clamp(to.x(), 3, 530), std::clamp(to.y(), 3, 290));
            if (reachable(to))
                drag(on, to, pick(2) ? Qt::ControlModifier : Qt::NoModifier);
            break;
        }
        case 4:
        case 5: { // arrow keys on what is marked
            const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            QTest::keyClick(canvas(), arrows[pick(4)]);
            QApplication::processEvents();
            break;
        }
        case 6: // delete what is marked
            QTest::keyClick(canvas(), Qt::Key_Delete);
            QApplication::processEvents();
            break;
        case 7: // copy and paste
            QTest::keyClick(canvas(), Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(canvas(), Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
            break;
        case 8: // restack through the element menu's handlers
            if (target != nullptr) {
                panel()->SetPopupOverlay(target->EditComp);
                if (pick(2))
                    panel()->BringElementToFront();
                else
                    panel()->SendElementToBack();
                history().Checkpoint();
            }
            break;
        default: // a click on the empty canvas unmarks everything
            click(QPoint(535, 295));
            break;
        }
    }

    QTemporaryDir dir;
};

TEST_F(UndoTest, RandomEditSequencesUndoToTheOriginalAndRedoToTheEnd) {
    for (unsigned sequence : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(sequence);
        std::mt19937 random(sequence);
        history().Clear();
        const QByteArray original = saved();
        for (int i = 0; i < 15; ++i)
            randomEdit(random);
        const QByteArray final = saved();
        while (history().Stack().canUndo())
            history().Undo();
        EXPECT_EQ(saved(), original);
        while (history().Stack().canRedo())
            history().Redo();
        EXPECT_EQ(saved(), final);
        // Undone and redone instruments can be edited as before.
        for (TGXElement* element : Elements())
            EXPECT_NE(element->EditComp, nullptr);
    }
}

TEST_F(UndoTest, AnInstrumentDraggedPastTheLeftEdgeComesBackThere) {
    TGXElement* numeric = Sample(kNumericDisplay);
    numeric->SetLeftChecked(10);
    numeric->SetTopChecked(40);
    history().Clear();
    // Grabbed well inside, let go 69 pixels further left: 10 - 69.
    const QPoint grab = numeric->geometry().topLeft() + QPoint(80, 10);
    drag(grab, grab - QPoint(69, 0));
    ASSERT_EQ(numeric->pos(), QPoint(-59, 40));
    QTest::keyClick(canvas(), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(numeric->pos(), QPoint(-59, 50));
    ASSERT_EQ(history().Stack().count(), 2);

    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeric->pos(), QPoint(-59, 40));
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeric->pos(), QPoint(10, 40));
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numeric->pos(), QPoint(-59, 40));
    EXPECT_EQ(numeric->EditComp->pos(), QPoint(-59, 40)) << "the overlay follows";
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numeric->pos(), QPoint(-59, 50));
    EXPECT_EQ(history().Stack().count(), 2) << "undoing and redoing recorded nothing new";
    EXPECT_FALSE(history().Stack().canRedo());
}

// Every gesture that changes the project is exactly one step; undoing them one by
// one by Ctrl+Z passes through every state they left, byte for byte, back to the
// saved start; Ctrl+Y goes forward through them again to the saved end.
TEST_F(UndoTest, ThreeHundredGesturesUndoAndRedoByKeysThroughEveryStateTheyLeft) {
    std::mt19937 random(16);
    SelectPage(1);
    const QByteArray start = saved();
    history().Clear();
    std::vector<QByteArray> states{projectBytes()};
    ASSERT_EQ(states.front(), start);
    for (int i = 0; i < 300; ++i) {
        randomGesture(random);
        const QByteArray now = projectBytes();
        if (now != states.back())
            states.push_back(now);
        ASSERT_EQ(history().Stack().index(), static_cast<int>(states.size()) - 1)
            << "gesture " << i << " is one step, or none when nothing changed";
    }
    ASSERT_GT(states.size(), 150u);
    bool negative = false;
    for (const QByteArray& state : states)
        negative = negative || state.contains("position x=-");
    EXPECT_TRUE(negative) << "some instrument went past the left edge";
    const QByteArray end = saved();
    ASSERT_EQ(end, states.back());

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        keys(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(projectBytes(), states[i - 1]) << "undo to state " << i - 1;
    }
    EXPECT_FALSE(history().Stack().canUndo());
    EXPECT_EQ(saved(), start);
    for (std::size_t i = 1; i < states.size(); ++i) {
        keys(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(projectBytes(), states[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(history().Stack().canRedo());
    EXPECT_EQ(saved(), end);
}

TEST_F(UndoTest, OneDragOfSeveralInstrumentsIsOneStepAndTheKeysUndoAndRedoIt) {
    TGXElement* numeric = Sample(kNumericDisplay);
    TGXElement* label = Sample(kRemoteLabel);
    const QPoint numericAt = numeric->pos();
    const QPoint labelAt = label->pos();
    click(numeric->geometry().center());
    click(label->geometry().center(), Qt::ControlModifier);
    // Ctrl held, as a press without it would mark the grabbed one alone.
    drag(label->geometry().center(), label->geometry().center() + QPoint(37, 37),
         Qt::ControlModifier);
    ASSERT_EQ(numeric->pos(), numericAt + QPoint(37, 37));
    EXPECT_EQ(history().Stack().count(), 1);

    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeric->pos(), numericAt);
    EXPECT_EQ(label->pos(), labelAt);
    EXPECT_EQ(numeric->EditComp->pos(), numericAt) << "the overlay follows";
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(label->pos(), labelAt + QPoint(37, 37));
    keys(Qt::Key_Z, Qt::ControlModifier);
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(label->pos(), labelAt + QPoint(37, 37));
    EXPECT_EQ(history().Stack().count(), 1);
}

TEST_F(UndoTest, ACommittedPropertyEditIsOneStep) {
    TGXElement* numeric = Sample(kNumericDisplay);
    click(numeric->geometry().center());
    ASSERT_TRUE(form->PanelProperties->isVisible());
    QLineEdit* sourceField = nullptr;
    for (QLineEdit* field : form->PanelProperties->findChildren<QLineEdit*>())
        if (field->isVisible() && field->text() == QString::fromStdString(numeric->GetSource()))
            sourceField = field;
    ASSERT_NE(sourceField, nullptr);
    sourceField->setFocus();
    sourceField->selectAll();
    QTest::keyClicks(sourceField, QStringLiteral("#42"));
    QTest::keyClick(sourceField, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(numeric->GetSource(), "#42");
    EXPECT_EQ(history().Stack().count(), 1) << "typing is not a step, committing is";

    // Ctrl+Z inside the field is the field's own; outside it undoes the edit.
    form->setFocus();
    sourceField->clearFocus();
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeric->GetSource(), "#5");
}

TEST_F(UndoTest, TheSavePointIsCleanAndNewOrOpenClearTheHistory) {
    saved();
    EXPECT_TRUE(history().Stack().isClean());
    Elements().at(0)->SetLeftChecked(300);
    history().Checkpoint();
    EXPECT_FALSE(history().Stack().isClean());
    history().Undo();
    EXPECT_TRUE(history().Stack().isClean());
    history().Redo();

    openAnswer = saveAnswer;
    form->OpenClick();
    EXPECT_EQ(history().Stack().count(), 0);
    Elements().at(0)->SetLeftChecked(120);
    history().Checkpoint();
    ASSERT_EQ(history().Stack().count(), 1);
    form->NewClick();
    EXPECT_EQ(history().Stack().count(), 0);
    EXPECT_FALSE(history().Stack().canUndo());
}

} // namespace
} // namespace gaugix::testing
