// The interface sheet and the channel table driven through the main window with
// real mouse and key events: port boxes, selecting and editing a port, the
// baud-rate digits rule, deleting and restacking, the list of serial ports, a
// port set up on the sheet and saved, a pty typed by path and a UDP link set up on
// the sheet that both connect, and the channel rows with their marking.
#include "main_window_fixture.h"
#include "port_test_support.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "elements/shape_widget.h"
#include "instruments/displays/numeric_display.h"
#include "serial/com_port.h"
#include "udp/udp_port.h"
#include "ui/pages/channel_table.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/port_box.h"
#include "ui/widgets/icon_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <string>
#include <vector>

namespace gaugix::testing {
namespace {

// Drives the port sheet and the channel table through the main window and compares what they show
// with the ports and instruments behind them. The port tests click at window coordinates and type
// into the fields, then read the result from the port objects, the info lines of the boxes, the
// saved file or a live connection. Boxes and ports share their order, so one index serves for
// both. The channel tests give instruments their sources first and open the table afterwards,
// because its rows are built when it is shown.
constexpr int kBoxPitch = TPortBox::kHeight + 1;

// Reads the palette entry rather than painted pixels and converts it to the uint32_t form of
// constants such as TPortBox::kColor.
uint32_t backgroundOf(const QWidget* widget) {
    return FromQColor(widget->palette().color(QPalette::Window));
}

// Opens page 4 before each test, since the clicks go to window positions and need the sheet in
// view.
class PortSheetTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SelectPage(4);
    }

    TInterfaceSheet* sheet() { return form->InterfaceSheet; }
    // This is the sheet's own list, not a copy: it follows added and removed ports, so an index or
    // box pointer taken earlier may no longer fit after a change.
    const std::vector<TPortBox*>& boxes() { return sheet()->PortBoxes(); }

    // Through the window, as a real pointer.
    void clickAt(QWidget* widget, QPoint local) {
        // Sent to the window, the event goes to whatever lies at that point, so a hidden or
        // covered widget does not get the click.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(form.get(), local));
    }
    void clickBox(int index) { clickAt(boxes().at(index), QPoint(200, 40)); }
    void clickButton(QAbstractButton* button) { clickAt(button, button->rect().center()); }
    // Types into a field as a user would: select all, type, and press Enter or not.
    void type(QLineEdit* field, const QString& text, bool enter = true) {
        // Keys are used instead of setText so that the field sees real editing. With enter false
        // the edit stays unfinished, which lets a test check that saving or changing the page
        // still takes the text over.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
    }
    // For editable boxes only: lineEdit() is null for the data bits, parity and stop bit lists,
    // which are set with choose instead.
    void type(QComboBox* combo, const QString& text, bool enter = true) {
        type(combo->lineEdit(), text, enter);
    }
    // Walks a drop-down list with the arrow keys to the item.
    void choose(QComboBox* combo, const QString& item) {
        combo->setFocus();
        const int target = combo->findText(item);
        // A fatal failure here leaves this helper but not the calling test, which goes on with the
        // old selection.
        ASSERT_GE(target, 0) << item.toStdString();
        // Home gives a known start, and each Down moves one item on: "Leerzeichen" is the fifth
        // parity, so it takes four.
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentIndex() < target)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    // Gives null when the port at this index is of another kind, while an index outside the list
    // throws. udpPort behaves the same way.
    TComPort* comPort(int index) {
        return dynamic_cast<TComPort*>(context->Ports.Ports().at(static_cast<std::size_t>(index)));
    }
    TUDPPort* udpPort(int index) {
        return dynamic_cast<TUDPPort*>(context->Ports.Ports().at(static_cast<std::size_t>(index)));
    }
};

TEST_F(PortSheetTest, StartsWithOneSerialBoxThatShowsItsSettingsWhenClicked) {
    ASSERT_EQ(boxes().size(), 1u);
    TPortBox* box = boxes()[0];
    // Kind is 1 for a serial port and 2 for a UDP port.
    EXPECT_EQ(box->Kind, 1);
    EXPECT_EQ(box->TitleLabel->text(), "Serielle Schnittstelle");
    EXPECT_EQ(box->InfoLabel->text(), "COM5 | 115200 |");
    // The first box starts one pixel down, which is why an empty column still has a height of 1.
    EXPECT_EQ(box->geometry(), QRect(0, 1, sheet()->ScrollBoxPB->viewport()->width(), 55));
    EXPECT_EQ(box->Icon->pixmap().size(), QSize(44, 12));
    EXPECT_FALSE(sheet()->Notebook1->isVisible());
    EXPECT_EQ(backgroundOf(box), TPortBox::kColor);

    // A click on the title is the box's click.
    clickAt(box->TitleLabel, QPoint(3, 3));
    EXPECT_EQ(sheet()->SelectedBox(), box);
    EXPECT_EQ(backgroundOf(box), TPortBox::kSelectedColor);
    EXPECT_TRUE(box->hasFocus());
    ASSERT_TRUE(sheet()->Notebook1->isVisible());
    // Page 0 of the notebook holds the serial settings and page 1 the UDP settings.
    EXPECT_EQ(sheet()->Notebook1->currentIndex(), 0);
    EXPECT_EQ(sheet()->ComboBoxPort->currentText(), "COM5");
    EXPECT_EQ(sheet()->ComboBoxBaudrate->currentText(), "115200");
    EXPECT_EQ(sheet()->ComboBoxDatenbit->currentText(), "8");
    EXPECT_EQ(sheet()->ComboBoxParity->currentText(), "Keine");
    EXPECT_EQ(sheet()->ComboBoxStoppbit->currentText(), "1");

    // A click on the sheet's background deselects.
    clickAt(sheet()->PanelPB, QPoint(100, 200));
    EXPECT_EQ(sheet()->SelectedBox(), nullptr);
    EXPECT_EQ(backgroundOf(box), TPortBox::kColor);
    EXPECT_FALSE(sheet()->Notebook1->isVisible());
}

TEST_F(PortSheetTest, SettingsPagesHoldTheirItems) {
    QStringList comItems;
    for (int i = 0; i < sheet()->ComboBoxPort->count(); ++i)
        comItems << sheet()->ComboBoxPort->itemText(i);
    // The list holds twenty fixed names. A port outside them, such as a device path, is typed in,
    // which is why this box has to be editable.
    EXPECT_EQ(comItems.size(), 20);
    EXPECT_EQ(comItems.front(), "COM1");
    EXPECT_EQ(comItems.back(), "COM20");
    QStringList baud;
    for (int i = 0; i < sheet()->ComboBoxBaudrate->count(); ++i)
        baud << sheet()->ComboBoxBaudrate->itemText(i);
    EXPECT_EQ(baud.join(' '),
              "300 600 1200 2400 4800 7200 9600 14400 19200 38400 57600 115200 230400 460800 "
              "921600");
    QStringList parity;
    for (int i = 0; i < sheet()->ComboBoxParity->count(); ++i)
        parity << sheet()->ComboBoxParity->itemText(i);
    EXPECT_EQ(parity.join(' '), "Keine Gerade Ungerade Markierung Leerzeichen");
    EXPECT_TRUE(sheet()->ComboBoxPort->isEditable());
    EXPECT_TRUE(sheet()->ComboBoxBaudrate->isEditable());
    EXPECT_FALSE(sheet()->ComboBoxDatenbit->isEditable());
    EXPECT_FALSE(sheet()->ComboBoxParity->isEditable());
    EXPECT_FALSE(sheet()->ComboBoxStoppbit->isEditable());
    EXPECT_EQ(sheet()->ComboBoxUDPLocalIP->count(), 0);
    EXPECT_EQ(sheet()->ComboBoxUDPClientIP->count(), 0);
}

// One check box serves all serial ports, so selecting a box has to load it from that port. Without
// this, port 1 would show the tick just set for port 0.
TEST_F(PortSheetTest, ReconnectCheckBoxBelongsToTheSelectedSerialPort) {
    form->BitBtnComClick(); // a second serial port
    ASSERT_EQ(boxes().size(), 2u);
    clickBox(0);
    QCheckBox* option = sheet()->CheckBoxReconnect;
    ASSERT_TRUE(option->isVisible());
    EXPECT_EQ(option->text(), QStringLiteral("Automatisch wieder verbinden"));
    EXPECT_FALSE(option->isChecked());
    clickButton(option);
    EXPECT_TRUE(comPort(0)->AutoReconnect());
    clickBox(1);
    EXPECT_FALSE(option->isChecked());
    EXPECT_FALSE(comPort(1)->AutoReconnect());
    clickBox(0);
    EXPECT_TRUE(option->isChecked());
}

TEST_F(PortSheetTest, EditingDoneWritesTheSerialSettingsAndTheBaudRateTakesDigitsOnly) {
    clickBox(0);
    TComPort* port = comPort(0);
    ASSERT_NE(port, nullptr);

    // Text with a non-digit is refused as a whole, not cut down to 9600, so the port and its info
    // line keep 115200.
    type(sheet()->ComboBoxBaudrate, "9600x");
    EXPECT_EQ(port->BaudRate(), 115200);
    EXPECT_EQ(boxes()[0]->InfoLabel->text(), "COM5 | 115200 |");
    EXPECT_EQ(sheet()->ComboBoxBaudrate->currentText(), "9600x"); // kept as typed

    type(sheet()->ComboBoxBaudrate, "9600");
    EXPECT_EQ(port->BaudRate(), 9600);
    EXPECT_EQ(boxes()[0]->InfoLabel->text(), "COM5 | 9600 |");
    // Enter does not make the typed text an item.
    EXPECT_EQ(sheet()->ComboBoxBaudrate->count(), 15);

    choose(sheet()->ComboBoxDatenbit, "7");
    choose(sheet()->ComboBoxParity, "Leerzeichen");
    choose(sheet()->ComboBoxStoppbit, "2");
    EXPECT_EQ(port->DataBits(), 7);
    // The port stores a letter for the parity: 'S' for "Leerzeichen" here, and 'E' for "Gerade" in
    // the saved file.
    EXPECT_EQ(port->Parity(), 'S');
    EXPECT_EQ(port->StopBits(), 2);

    // A value without an item shows no selection and survives writing the page.
    port->SetStopBits(1);
    // Deselecting and selecting again makes the page reload from the port.
    clickAt(sheet()->PanelPB, QPoint(100, 200));
    clickBox(0);
    EXPECT_EQ(sheet()->ComboBoxStoppbit->currentIndex(), -1);
    // Finishing the port name writes the page while the stop bit list has no selection; the stored
    // 1 must not be replaced by an item's value.
    type(sheet()->ComboBoxPort, "COM7");
    EXPECT_EQ(port->PortName(), "COM7");
    EXPECT_EQ(port->StopBits(), 1);
}

// The project file writes a text holding a double quote as its key alone, so a port
// would lose the setting at the next save: the field refuses it on light red.
TEST_F(PortSheetTest, TextsTheFileCannotHoldAreRefusedOnLightRed) {
    // Samples a painted pixel 4 from the right edge at half height, clear of the short texts at
    // the left.
    const auto ground = [](QLineEdit* edit) {
        return edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2);
    };
    const QColor lightRed(255, 208, 208);
    clickBox(0);
    TComPort* com = comPort(0);
    QLineEdit* name = sheet()->ComboBoxPort->lineEdit();
    type(name, "COM\"7");
    EXPECT_EQ(com->PortName(), "COM5");
    EXPECT_EQ(ground(name), lightRed);
    // An accepted text both reaches the port and takes the colour away again.
    type(name, "COM7");
    EXPECT_EQ(com->PortName(), "COM7");
    EXPECT_NE(ground(name), lightRed);

    clickButton(form->Tools->BitBtnUDP);
    // The new port is appended behind the serial one, hence index 1.
    TUDPPort* udp = udpPort(1);
    ASSERT_NE(udp, nullptr);
    // Pairs each field with the getter of the value it edits, so one loop can check all four for
    // an unchanged value.
    struct Field {
        QLineEdit* edit;
        const std::string& (TUDPPort::*value)() const;
    } fields[] = {
        {sheet()->ComboBoxUDPLocalIP->lineEdit(), &TUDPPort::LocalIp},
        {sheet()->EditUDPLocalPort, &TUDPPort::LocalPort},
        {sheet()->ComboBoxUDPClientIP->lineEdit(), &TUDPPort::ClientIp},
        {sheet()->EditUDPClientPort, &TUDPPort::ClientPort},
    };
    for (const Field& field : fields) {
        const std::string before = (udp->*field.value)();
        SCOPED_TRACE(before);
        type(field.edit, "1\"2");
        EXPECT_EQ((udp->*field.value)(), before);
        EXPECT_EQ(ground(field.edit), lightRed);
    }
    // Another box shows its own settings, and nothing on red.
    clickBox(0);
    EXPECT_NE(ground(name), lightRed);
    clickBox(1);
    EXPECT_NE(ground(fields[0].edit), lightRed);
    EXPECT_EQ(udp->LocalIp(), "192.168.1.10");
}

TEST_F(PortSheetTest, DeletingABoxRestacksTheColumn) {
    struct Case {
        const char* How;
        bool DeleteKey;
        int Deleted;
    };
    // Covers both ways of deleting for the middle box, where the one below has to move up, and the
    // button for the last box, where nothing moves.
    for (const Case c : {Case{"Entfernen", false, 1}, Case{"Delete key", true, 1},
                         Case{"Entfernen, the last", false, 2}}) {
        SCOPED_TRACE(c.How);
        // Each case starts from an empty column; removing the ports takes their boxes along.
        context->Ports.RemoveAll();
        ASSERT_TRUE(boxes().empty());
        EXPECT_EQ(sheet()->Frame->height(), 1);

        clickButton(form->Tools->BitBtnCom);
        clickButton(form->Tools->BitBtnUDP);
        clickButton(form->Tools->BitBtnCom);
        ASSERT_EQ(boxes().size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boxes()[i]->y(), 1 + i * kBoxPitch);
        EXPECT_EQ(sheet()->Frame->height(), 1 + 3 * kBoxPitch);
        // The port just added is selected.
        EXPECT_EQ(sheet()->SelectedBox(), boxes()[2]);
        // The expected list is copied before the deletion and compared by pointer afterwards, so
        // it checks that the right port went and the others kept their order.
        std::vector<TGXPort*> kept = context->Ports.Ports();
        kept.erase(kept.begin() + c.Deleted);

        // The last box is still selected from adding it, so the box to delete has to be clicked
        // first.
        clickBox(c.Deleted);
        ASSERT_EQ(sheet()->SelectedBox(), boxes()[static_cast<std::size_t>(c.Deleted)]);
        if (c.DeleteKey)
            QTest::keyClick(sheet()->SelectedBox(), Qt::Key_Delete);
        else
            clickButton(form->Tools->BitBtnEntf);

        ASSERT_EQ(context->Ports.Ports(), kept);
        ASSERT_EQ(boxes().size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(boxes()[i]->Port, kept[static_cast<std::size_t>(i)]);
            EXPECT_EQ(boxes()[i]->y(), 1 + i * kBoxPitch); // no gap
        }
        EXPECT_EQ(sheet()->Frame->height(), 1 + 2 * kBoxPitch);
        EXPECT_EQ(sheet()->SelectedBox(), nullptr);
        EXPECT_FALSE(sheet()->Notebook1->isVisible());

        // Nothing selected: neither way removes anything.
        clickButton(form->Tools->BitBtnEntf);
        QTest::keyClick(boxes()[0], Qt::Key_Delete);
        EXPECT_EQ(context->Ports.Count(), 2);
    }
    // All removed from the last, as "Neu" does: the column is empty.
    context->Ports.RemoveAll();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(sheet()->Frame->height(), 1);
}

TEST_F(PortSheetTest, NewAndOpenLeaveOneBoxPerPort) {
    form->NewClick();
    SelectPage(4);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(sheet()->Frame->height(), 1);
    // A port made without the sheet gets its box all the same.
    UseUdpPortTo(15005);
    ASSERT_TRUE(WaitUntil([this] { return boxes().size() == 1u; }));
    EXPECT_EQ(boxes()[0]->Kind, 2);
    // One " /" stands before each of the two port numbers. Counting them avoids naming the
    // numbers, which vary from run to run.
    EXPECT_EQ(boxes()[0]->InfoLabel->text().count(" /"), 2);
}

TEST_F(PortSheetTest, ListsTheSerialPortsPresent) {
    QStringList present;
    // The lister is replaced so that the result does not depend on the machine. It captures the
    // list by reference, so names added later appear at the next refresh.
    sheet()->ListSerialPorts = [&present] { return present; };
    clickBox(0);
    clickButton(sheet()->ButtonRefresh);
    EXPECT_EQ(sheet()->Memo1->toPlainText(), "Keine Schnittstellen verfügbar");
    for (int i = 0; i < 120; ++i)
        present << QStringLiteral("ttyS%1").arg(i);
    clickButton(sheet()->ButtonRefresh);
    const QStringList lines = sheet()->Memo1->toPlainText().split('\n');
    // Of the 120 names the first 100 are shown, ttyS0 to ttyS99, and the rest are dropped.
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.front(), "ttyS0");
    EXPECT_EQ(lines.back(), "ttyS99");
}

// Starts on the port sheet like its base and adds a temporary directory for the project file.
class PortSheetProjectTest : public PortSheetTest {
protected:
    QTemporaryDir dir;
};

TEST_F(PortSheetProjectTest, PortsSetUpOnTheSheetAreSaved) {
    ASSERT_TRUE(dir.isValid());
    clickBox(0);
    type(sheet()->ComboBoxPort, "/dev/ttyUSB3");
    type(sheet()->ComboBoxBaudrate, "57600");
    choose(sheet()->ComboBoxParity, "Gerade");

    clickButton(form->Tools->BitBtnUDP);
    ASSERT_EQ(sheet()->Notebook1->currentIndex(), 1);
    EXPECT_EQ(sheet()->ComboBoxUDPLocalIP->currentText(), "192.168.1.10");
    EXPECT_EQ(sheet()->EditUDPLocalPort->text(), "15005");
    type(sheet()->ComboBoxUDPLocalIP, "127.0.0.1");
    type(sheet()->EditUDPLocalPort, "16000");
    type(sheet()->ComboBoxUDPClientIP, "127.0.0.2");
    // Still being typed when the project is saved.
    type(sheet()->EditUDPClientPort, "16001", false);

    saveAnswer = dir.filePath("ports.gaux");
    // The button opens the save dialog, which is answered with saveAnswer.
    QTest::mouseClick(form->IconButton4, Qt::LeftButton, {}, QPoint(14, 14));
    QFile file(saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The ports stand at the start of the file in list order, with CRLF line ends. The untouched
    // stop bit, shown as "1", is written as 0, and the UDP port numbers are quoted texts, unlike
    // the baud rate.
    const QByteArray ports = "GXCOMPORT\r\n"
                             "port \"/dev/ttyUSB3\"\r\n"
                             "baudrate 57600\r\n"
                             "databit 8\r\n"
                             "parity \"E\"\r\n"
                             "stopbit 0\r\n"
                             "GXUDPPORT\r\n"
                             "ip \"127.0.0.1\"\r\n"
                             "port \"16000\"\r\n"
                             "clientIp \"127.0.0.2\"\r\n"
                             "clientPort \"16001\"\r\n";
    // Only the beginning is compared, so whatever follows the ports does not matter here.
    EXPECT_EQ(saved.left(ports.size()), ports);
    // The box also shows 16001, the number whose typing was never finished with Enter.
    EXPECT_EQ(boxes()[1]->InfoLabel->text(), "127.0.0.1 /16000 | 127.0.0.2 /16001 |");
}

TEST_F(PortSheetTest, PtyTypedByPathConnects) {
    test::PtyPair pty;
    ASSERT_TRUE(pty.Start());
    Sample(kNumericDisplay)->SetSource("#5");
    clickBox(0);
    // Not among the ports the system lists, typed by hand and left without Enter.
    type(sheet()->ComboBoxPort, pty.GaugixSide, false);
    // Leaving the sheet takes over the unfinished path, and this has to happen before connecting.
    SelectPage(0);
    EXPECT_EQ(comPort(0)->PortName(), pty.GaugixSide.toStdString());
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());
    ASSERT_TRUE(pty.Write("#5F12,3;"));
    // The comma in the command is the decimal separator: "12,3" arrives as 12.3.
    EXPECT_TRUE(WaitUntil([this] { return Sample(kNumericDisplay)->Value() == 12.3; }));
    form->ButtonDisconnectClick();
}

TEST_F(PortSheetTest, UdpLinkSetUpOnTheSheetConnects) {
    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    // The number has to be known beforehand because it is typed into the sheet and is also where
    // the device sends.
    const quint16 gaugixPort = FreeUdpPort();
    Sample(kNumericDisplay)->SetSource("#5");
    // The serial port present from the start is removed, so the UDP port becomes the only one, at
    // index 0.
    clickBox(0);
    clickButton(form->Tools->BitBtnEntf);
    clickButton(form->Tools->BitBtnUDP);
    type(sheet()->ComboBoxUDPLocalIP, "127.0.0.1");
    type(sheet()->EditUDPLocalPort, QString::number(gaugixPort));
    type(sheet()->ComboBoxUDPClientIP, "127.0.0.1");
    type(sheet()->EditUDPClientPort, QString::number(device.localPort()), false);
    SelectPage(0);
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    device.writeDatagram(QByteArray("#5F7,5;"), QHostAddress::LocalHost, gaugixPort);
    EXPECT_TRUE(WaitUntil([this] { return Sample(kNumericDisplay)->Value() == 7.5; }));

    // Removing the open port ends the connection.
    SelectPage(4);
    clickBox(0);
    clickButton(form->Tools->BitBtnEntf);
    EXPECT_EQ(context->Ports.Count(), 0);
    // Checked without waiting: the connection has to be down by the time the click returns.
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
}

// Selects no page in advance; the tests open the table with Button6, by a click or by calling its
// handler.
class ChannelTableTest : public MainWindowFixture {
protected:
    TChannelTable* table() { return form->ChannelTable; }
    // Relies on the new instrument being the last in Elements().
    TGXElement* add(const std::string& source) {
        form->AddInstrumentClick(kNumericDisplay);
        TGXElement* element = Elements().back();
        element->SetSource(source);
        return element;
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // content.
    std::vector<int> channels(const TChSetList& list) {
        std::vector<int> result;
        for (const TChannelSet* row : list.Rows)
            result.push_back(row->Channel);
        return result;
    }
    // Translates the marked overlays into the instruments they belong to, in the order of
    // Marked(); the comparisons depend on that order.
    std::vector<TGXElement*> marked() {
        std::vector<TGXElement*> result;
        for (TEditComp* overlay : form->EditPanel->Marked())
            result.push_back(overlay->Element());
        return result;
    }
    void clickRow(TChannelSet* row) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          row->Label->mapTo(form.get(), QPoint(5, 5)));
    }
    // The window starts with instruments that already read channels. Their sources are emptied so
    // that the rows come from the instruments a test adds.
    void clearSources() {
        for (TGXElement* element : Elements())
            element->SetSource("");
    }
};

TEST_F(ChannelTableTest, RowsAreSortedByChannelAndAClickMarksEveryReader) {
    clearSources();
    // Channel 5 is read here and again in "#5*#0", yet it gets a single row; the expected rows are
    // 0, 3 and 5.
    TGXElement* a = add("#5+1");
    TGXElement* b = add("#3");
    TGXElement* c = add("#5*#0");
    add("#9+"); // does not compile: no row
    // An instrument sending on channel 13, as a push button does.
    TGXElement* sender = add("#13");
    // The input kind alone decides the block: this is a numeric display like the others, but its
    // channel is listed as an output.
    sender->Input.InputKind = kInputSendChannel;

    QTest::mouseClick(form->Tools->Button6, Qt::LeftButton);
    ASSERT_TRUE(form->PanelChannelArea->isVisible());
    EXPECT_EQ(table()->InTitle->LblTitel->text(), "Verwendete Eingangskanäle");
    EXPECT_EQ(table()->OutTitle->LblTitel->text(), "Verwendete Ausgangskanäle");
    EXPECT_EQ(channels(table()->InRows), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(channels(table()->OutRows), (std::vector<int>{13}));
    EXPECT_EQ(table()->InRows.Rows[0]->Label->text(), "#0");
    // Rows are 25 high with a gap of one pixel, so they start at 26, 52 and 78.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table()->InRows.Rows[i]->geometry(), QRect(0, 26 + 26 * i, 400, 25));
    // The last input row ends at 26 + 52 + 25 = 103, which puts the output title at 105 and its
    // first row at 131.
    const int inBottom = 26 + 26 * 2 + 25;
    EXPECT_EQ(table()->OutTitle->y(), inBottom + 2);
    EXPECT_EQ(table()->OutRows.Rows[0]->y(), inBottom + 28);

    TChannelSet* five = table()->InRows.Rows[2];
    clickRow(five);
    EXPECT_EQ(table()->SelectedRow(), five);
    EXPECT_EQ(five->Color(), TChannelSet::SelectedColor);
    // Both instruments that read channel 5 are marked, whether it stands alone or in a product.
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{a, c}));

    clickRow(table()->InRows.Rows[1]);
    // Selecting another row gives the old one its normal colour back and replaces the marking.
    EXPECT_EQ(five->Color(), TChannelSet::kColor);
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{b}));

    clickRow(table()->OutRows.Rows[0]);
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{sender}));
}

TEST_F(ChannelTableTest, RowsLightUpUnderThePointerUnlessSelected) {
    clearSources();
    add("#1");
    add("#2");
    form->Button6Click();
    TChannelSet* one = table()->InRows.Rows.at(0);
    TChannelSet* two = table()->InRows.Rows.at(1);
    QTest::mouseMove(form->windowHandle(), one->mapTo(form.get(), QPoint(200, 12)));
    EXPECT_TRUE(WaitUntil([one] { return one->Color() == TChannelSet::HoverColor; }));
    QTest::mouseMove(form->windowHandle(), two->mapTo(form.get(), QPoint(200, 12)));
    EXPECT_TRUE(WaitUntil([one] { return one->Color() == TChannelSet::kColor; }));
    EXPECT_EQ(two->Color(), TChannelSet::HoverColor);
    // The row is selected while the pointer is on it, so the next move checks that leaving it
    // restores neither the normal nor the hover colour.
    clickRow(two);
    QTest::mouseMove(form->windowHandle(), one->mapTo(form.get(), QPoint(200, 12)));
    EXPECT_TRUE(WaitUntil([one] { return one->Color() == TChannelSet::HoverColor; }));
    EXPECT_EQ(two->Color(), TChannelSet::SelectedColor);
}

TEST_F(ChannelTableTest, WithoutInputRowsTheOutputBlockFollowsTheInputTitle) {
    clearSources();
    TGXElement* sender = add("#13");
    sender->Input.InputKind = kInputSendChannel;
    form->Button6Click();
    EXPECT_TRUE(table()->InRows.Rows.empty());
    // The same spacing as with rows, measured from the bottom of the input title at 25: the output
    // title at 25 + 2 = 27 and its first row at 25 + 28 = 53.
    EXPECT_EQ(table()->OutTitle->y(), 27);
    ASSERT_EQ(table()->OutRows.Rows.size(), 1u);
    EXPECT_EQ(table()->OutRows.Rows[0]->y(), 53);

    // Rebuilt on every show: the rows follow the sources.
    sender->Input.InputKind = kInputExpression;
    form->Button6Click();
    EXPECT_EQ(channels(table()->InRows), (std::vector<int>{13}));
    EXPECT_TRUE(table()->OutRows.Rows.empty());
}

TEST_F(ChannelTableTest, ClosesOnCanvasClicksAndPageSwitches) {
    // The first pass closes the table by a click on the canvas, the second by changing to page 4.
    for (int how = 0; how < 2; ++how) {
        SelectPage(1);
        form->Button6Click();
        // Sources are not cleared in this test, so the instruments present from the start supply
        // the rows.
        ASSERT_FALSE(table()->InRows.Rows.empty());
        clickRow(table()->InRows.Rows[0]);
        ASSERT_NE(table()->SelectedRow(), nullptr);
        if (how == 0) {
            QWidget* canvas = form->RunSheet->Canvas();
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              canvas->mapTo(form.get(), QPoint(20, 300)));
        } else {
            SelectPage(4);
        }
        EXPECT_FALSE(form->PanelChannelArea->isVisible()) << how;
        // Closing also drops the selection, so no row remains selected while the table is hidden.
        EXPECT_EQ(table()->SelectedRow(), nullptr) << how;
    }
}

} // namespace
} // namespace gaugix::testing
