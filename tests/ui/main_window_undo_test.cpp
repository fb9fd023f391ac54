// Undo and redo through the main window: random sequences of edits undone to the
// original project and redone to the final one, byte for byte as saved; one drag of
// several instruments and one committed property edit as one step each; the keys;
// the clean state at the save point; New and Open clearing the history.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/instrument_kinds.h"
#include "ui/run_sheet.h"
#include "ui/tool_pages.h"
#include "ui/undo_history.h"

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
