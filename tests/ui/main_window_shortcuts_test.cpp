// The desktop shortcuts through real key events on the main window: the file
// actions, connect and disconnect, duplicate and mark all in edit mode, and none of
// them while an edit field has the focus.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "ui/run_sheet.h"
#include "ui/tool_pages.h"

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
