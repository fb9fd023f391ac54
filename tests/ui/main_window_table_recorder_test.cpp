// The table recorder in the whole program: its add button, copy and paste through the
// clipboard and undo, all through the kind's file set, and its columns' rows in the
// channel table.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/recorders/table_recorder.h"
#include "ui/pages/channel_table.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace gaugix::testing {
namespace {

class TableRecorderWindowTest : public MainWindowFixture {
protected:
    int tables() {
        int count = 0;
        for (TGXElement* element : Elements())
            count += dynamic_cast<TGXTableRec*>(element) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(TableRecorderWindowTest, AddButtonCopyPasteAndUndo) {
    form->Undo->Clear();
    QPushButton* add = form->Tools->AddButtons[kTableRecorder - 1];
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "+ Tabellenschreiber");
    EXPECT_TRUE(add->isEnabled());
    add->click();
    ASSERT_EQ(tables(), 1);
    auto* table = dynamic_cast<TGXTableRec*>(Elements().back());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    table->SetColumnsText("Druck = #5\nTemp = #6/10\nFeuchte = #7");
    table->SetSampled(true);
    form->Undo->Checkpoint();

    TEditPanel* panel = form->EditPanel;
    panel->UnmarkAll();
    panel->MarkInstrument(table);
    panel->CopyFirstMarked();
    panel->PasteElement();
    ASSERT_EQ(tables(), 2);
    auto* pasted = dynamic_cast<TGXTableRec*>(Elements().back());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetColumnsText(), "Druck = #5\nTemp = #6/10\nFeuchte = #7");
    EXPECT_TRUE(pasted->GetSampled());
    form->Undo->Checkpoint();

    // Undo of a change of the columns reads the section back into the same recorder.
    pasted->SetColumnsText("nur = #9");
    form->Undo->Checkpoint();
    form->Undo->Undo();
    ASSERT_EQ(tables(), 2);
    EXPECT_EQ(dynamic_cast<TGXTableRec*>(Elements().back())->GetColumnCount(), 3);
    form->Undo->Undo();
    EXPECT_EQ(tables(), 1);
    while (form->Undo->Stack().canUndo())
        form->Undo->Undo();
    EXPECT_EQ(tables(), 0);
}

// Every column's channel has its row in the channel table, and the row leads back to
// the recorder.
TEST_F(TableRecorderWindowTest, ColumnsHaveTheirRowsInTheChannelTable) {
    form->Tools->AddButtons[kTableRecorder - 1]->click();
    auto* table = dynamic_cast<TGXTableRec*>(Elements().back());
    ASSERT_NE(table, nullptr);
    table->SetColumnsText("Druck = #41\nTemp = #42/10\nFeuchte = #43");
    QTest::mouseClick(form->Tools->Button6, Qt::LeftButton);
    std::vector<int> channels;
    TChannelSet* last = nullptr;
    for (TChannelSet* row : form->ChannelTable->InRows.Rows) {
        if (row->Channel > 40) {
            channels.push_back(row->Channel);
            last = row;
        }
    }
    EXPECT_EQ(channels, (std::vector<int>{41, 42, 43}));
    ASSERT_NE(last, nullptr);
    form->EditPanel->UnmarkAll();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      last->Label->mapTo(form.get(), QPoint(5, 5)));
    ASSERT_EQ(form->EditPanel->Marked().size(), 1u);
    EXPECT_EQ(form->EditPanel->Marked().front()->Element(), table);
}

} // namespace
} // namespace gaugix::testing
