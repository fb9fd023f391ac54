// The desktop shortcuts through real key events on the main window: the file
// actions, connect and disconnect, duplicate and mark all in edit mode, and none of
// them while an edit field has the focus, except the file, image and connection keys
// in a property field, which commit the typed text first.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "properties/ee_listing.h"
#include "properties/ee_text_entries.h"
#include "properties/property_editor.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

class ShortcutTest : public MainWindowFixture {
protected:
    void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }
    QTemporaryDir dir;
};

TEST_F(ShortcutTest, FileActionsAskTheirDialogs) {
    const struct {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        const char* DialogTitle;
    } cases[] = {
        {Qt::Key_O, Qt::ControlModifier, "Öffnen"},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "Speichern unter"},
        // Never saved: Save asks for a name as Save As does.
        {Qt::Key_S, Qt::ControlModifier, "Speichern unter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DialogTitle);
        dialogs.clear();
        press(c.Key, c.Modifiers);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs.front().Title, QString::fromUtf8(c.DialogTitle));
    }
    // Saved once, Ctrl+S writes without asking.
    saveAnswer = dir.filePath(QStringLiteral("p.gaux"));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(QFile::remove(saveAnswer));
    dialogs.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(QFile::exists(saveAnswer));

    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Elements().empty());
}

TEST_F(ShortcutTest, F5ConnectsAndShiftF5Disconnects) {
    UseUdpPortTo(FreeUdpPort());
    press(Qt::Key_F5);
    EXPECT_TRUE(Terminal().Connected.load());
    press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_FALSE(Terminal().Connected.load());
}

TEST_F(ShortcutTest, NothingFiresWhileAnEditFieldHasTheFocus) {
    UseUdpPortTo(FreeUdpPort());
    QLineEdit* field = form->Tools->EditSimulateRecv;
    SelectPage(0);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    const std::size_t count = Elements().size();
    for (int key : {int(Qt::Key_N), int(Qt::Key_O), int(Qt::Key_S)})
        QTest::keyClick(field, static_cast<Qt::Key>(key), Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(Elements().size(), count);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(Terminal().Connected.load());
    // The field's own keys still work.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("#5F1;"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("#5F1;"));
}

// The numeric display's input box, shown in the property panel with its old text
// replaced by typed (not committed) text.
QLineEdit* typeIntoSourceField(TGXElement* instrument, const QString& typed) {
    TPropertyEditor::ShowElement(instrument);
    QLineEdit* field = nullptr;
    for (TEEEintrag* entry : TPropertyEditor::Listing(instrument->Kind)->Entries)
        if (auto* row = dynamic_cast<TEEEEingangUAuswahl*>(entry))
            field = row->Edit();
    if (field == nullptr)
        return nullptr;
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, typed);
    return field;
}

TEST_F(ShortcutTest, FileAndConnectionKeysCommitWhatIsBeingTypedFirst) {
    TGXElement* numeric = Sample(kNumericDisplay);
    saveAnswer = dir.filePath(QStringLiteral("p.gaux"));
    const struct {
        Qt::KeyboardModifiers Modifiers;
        const char* Typed;
    } saves[] = {{Qt::ControlModifier | Qt::ShiftModifier, "#41"}, {Qt::ControlModifier, "#42"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.Typed);
        QLineEdit* field = typeIntoSourceField(numeric, QString::fromUtf8(save.Typed));
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_S, save.Modifiers);
        QApplication::processEvents();
        QFile file(saveAnswer);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(QByteArray("source \"") + save.Typed + '"'));
        // The typed text is one undo step, and the save made it the clean state.
        EXPECT_TRUE(form->Undo->Stack().isClean());
        EXPECT_TRUE(form->Undo->Stack().canUndo());
    }

    // Opening asks its dialog (cancelled here) after the text went in.
    dialogs.clear();
    QTest::keyClick(typeIntoSourceField(numeric, "#43"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(numeric->GetSource(), "#43");

    // Connecting and disconnecting from the field.
    UseUdpPortTo(FreeUdpPort());
    QTest::keyClick(typeIntoSourceField(numeric, "#44*2"), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_TRUE(Terminal().Connected.load());
    EXPECT_EQ(numeric->GetSource(), "#44*2");
    QTest::keyClick(typeIntoSourceField(numeric, "#45"), Qt::Key_F5, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_EQ(numeric->GetSource(), "#45");
}

TEST_F(ShortcutTest, APropertyFieldKeepsItsOwnEditingKeys) {
    TGXElement* numeric = Sample(kNumericDisplay);
    const std::string source = numeric->GetSource();
    const QPoint at = numeric->pos();
    form->EditPanel->MarkInstrument(numeric);
    QLineEdit* field = typeIntoSourceField(numeric, "#1+");
    ASSERT_NE(field, nullptr);
    const int undoSteps = form->Undo->Stack().index();
    auto key = [field](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(field, k, modifiers);
        QApplication::processEvents();
    };
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "#1+");
    EXPECT_EQ(form->EditPanel->Marked().size(), 1u); // not every instrument
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_End);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "#1+#1+");
    EXPECT_EQ(Elements().size(), sampleCount); // no instrument pasted
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "#1+");
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "#1+#1+");
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(field->cursorPosition(), 4);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "#1+#1+");
    // None of it reached the project: nothing moved, nothing committed, no undo step.
    EXPECT_EQ(numeric->pos(), at);
    EXPECT_EQ(numeric->GetSource(), source);
    EXPECT_EQ(form->Undo->Stack().index(), undoSteps);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(ShortcutTest, DuplicateAndMarkAllInEditModeOnly) {
    TEditPanel* panel = form->EditPanel;
    TGXElement* numeric = Sample(kNumericDisplay);
    panel->MarkInstrument(numeric);
    press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(Elements().size(), sampleCount + 1);
    TGXElement* copy = Elements().back();
    EXPECT_EQ(copy->pos(), numeric->pos() + QPoint(10, 10));
    EXPECT_EQ(copy->GetSource(), numeric->GetSource());
    ASSERT_EQ(panel->Marked().size(), 1u);
    EXPECT_EQ(panel->Marked().front()->Element(), copy);
    // Arrow keys still move what is marked.
    const QPoint at = copy->pos();
    QTest::keyClick(form->RunSheet->Canvas(), Qt::Key_Right);
    EXPECT_EQ(copy->pos(), at + QPoint(10, 0));

    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(panel->Marked().size(), sampleCount + 1);

    panel->UnmarkAll();
    SelectPage(0);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(panel->Marked().empty());
    EXPECT_EQ(Elements().size(), sampleCount + 1);
}

} // namespace
} // namespace gaugix::testing
