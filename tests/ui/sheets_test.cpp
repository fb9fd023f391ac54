// The terminal and console sheets show their models: the raw pane in lines of 80,
// at most 51 command rows numbered on, console lines split at "\n"; the interface
// sheet adds and removes ports in list order.
#include "ui/pages/console_sheet.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/port_box.h"

#include "protocol/console_model.h"
#include "protocol/term_model.h"
#include "serial/com_port.h"
#include "udp/udp_port.h"
#include "ui/app_context.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace gaugix {
namespace {

// Fills a model by hand, has the sheet take over its state by an explicit call, and compares the
// widgets. RefreshCommands and Refresh read the model given to the constructor, while ShowRawLines
// gets the lines flushed from it. The models are declared before their sheets, so a sheet is
// destroyed while its model still exists. The interface sheet works the other way round: its calls
// change the port list in the context, and its boxes follow that list.
TEST(TerminalSheetTest, RawPaneWrapsAfter80Characters) {
    TTerm term;
    TTerminalSheet sheet(nullptr, term);
    term.Clear();
    for (int i = 0; i < 80; ++i)
        term.AddChar('a');
    // The 81st character: the first 80 fill a line, and this one has to open the next.
    term.AddChar('b');
    std::vector<std::string> lines;
    ASSERT_TRUE(term.Flush(lines));
    sheet.ShowRawLines(lines);
    EXPECT_EQ(sheet.Memo1->toPlainText(), QString(80, 'a') + "\nb");
    EXPECT_TRUE(sheet.Memo1->isReadOnly());
    // The font may ask for fixed pitch itself, or QFontInfo may report it for the font really
    // matched; either will do.
    EXPECT_TRUE(sheet.Memo1->font().fixedPitch() || QFontInfo(sheet.Memo1->font()).fixedPitch());
}

TEST(TerminalSheetTest, CommandListKeepsTheLast51Rows) {
    TTerm term;
    TTerminalSheet sheet(nullptr, term);
    term.Clear();
    EXPECT_EQ(sheet.CommandList->horizontalHeaderItem(0)->text(), "Gefilterte Befehle");
    EXPECT_EQ(sheet.CommandList->horizontalHeaderItem(1)->text(), "verarbeitet");
    // One command more than the list holds: number 1 drops out, so row 0 shows 2 and row 50 shows
    // 52. Even numbers are marked as processed, hence the "x" in row 0.
    for (int i = 1; i <= 52; ++i)
        term.AddCommand("'#5F" + std::to_string(i) + ";'", i % 2 == 0);
    sheet.RefreshCommands();
    ASSERT_EQ(sheet.CommandList->rowCount(), 51);
    EXPECT_EQ(sheet.CommandList->item(0, 0)->text(), "2 | '#5F2;'");
    EXPECT_EQ(sheet.CommandList->item(0, 1)->text(), "x");
    EXPECT_EQ(sheet.CommandList->item(50, 0)->text(), "52 | '#5F52;'");
    term.AddCommand("'#5F53;'", false);
    sheet.RefreshCommands();
    // The numbers run on while the rows move up: 53 takes row 50, and being unprocessed it has an
    // empty second column.
    EXPECT_EQ(sheet.CommandList->item(50, 0)->text(), "53 | '#5F53;'");
    EXPECT_EQ(sheet.CommandList->item(50, 1)->text(), "");
    term.Clear();
    sheet.Clear();
    EXPECT_EQ(sheet.CommandList->rowCount(), 0);
}

TEST(TerminalSheetTest, CommandListHasTwoColumnsOf300PixelsWholeInView) {
    TTerm term;
    TTerminalSheet sheet(nullptr, term);
    sheet.resize(1200, 400);
    sheet.show();
    for (int i = 1; i <= 52; ++i)
        term.AddCommand("'#5F" + std::to_string(i) + ";'", true);
    sheet.RefreshCommands();
    // Lets the pending layout and resize events run, so the widths read below are those of the
    // sheet as shown.
    QApplication::processEvents();
    EXPECT_EQ(sheet.CommandList->columnWidth(0), 300);
    EXPECT_EQ(sheet.CommandList->columnWidth(1), 300);
    // The viewport excludes a vertical scroll bar, so 600 pixels here means that two columns of
    // 300 fit beside it.
    EXPECT_GE(sheet.CommandList->viewport()->width(), 600) << "both columns fit";
}

TEST(ConsoleSheetTest, ShowsChannelZeroLines) {
    TCons cons;
    TConsoleSheet sheet(nullptr, cons);
    cons.Clear();
    cons.Active = true;
    cons.Receive("SEins\\n");
    cons.Receive("SZwei");
    cons.Receive("F3,5");
    sheet.Refresh();
    EXPECT_EQ(sheet.Memo1->toPlainText(), "Eins\nZwei3,5");
    cons.Clear();
    sheet.Refresh();
    EXPECT_EQ(sheet.Memo1->toPlainText(), "");
}

TEST(InterfaceSheetTest, AddsAndRemovesPortsInListOrder) {
    AppContext context;
    TInterfaceSheet sheet(nullptr, context);
    sheet.AddSerialPort();
    sheet.AddUdpPort();
    sheet.AddSerialPort();
    ASSERT_EQ(context.Ports.Count(), 3);
    // Boxes and ports share their order, so index 1 is the UDP port in both lists. The two size
    // checks also guard the indexing below.
    ASSERT_EQ(sheet.PortBoxes().size(), 3u);
    EXPECT_NE(dynamic_cast<TUDPPort*>(context.Ports.Ports()[1]), nullptr);
    EXPECT_EQ(sheet.PortBoxes()[1]->TitleLabel->text(), "IP/UDP Socket");

    sheet.SelectBox(sheet.PortBoxes()[1]);
    sheet.DeleteMarked();
    ASSERT_EQ(context.Ports.Count(), 2);
    // With the middle entry gone the second serial port moves up to index 1.
    EXPECT_NE(dynamic_cast<TComPort*>(context.Ports.Ports()[0]), nullptr);
    EXPECT_NE(dynamic_cast<TComPort*>(context.Ports.Ports()[1]), nullptr);
    EXPECT_EQ(sheet.PortBoxes().size(), 2u);

    // Nothing selected: nothing removed.
    sheet.HideSettings();
    sheet.DeleteMarked();
    EXPECT_EQ(context.Ports.Count(), 2);
}

} // namespace
} // namespace gaugix
