// A port switched off with "Aktiv" on its settings page: its box greys out, it is
// left unopened while the others connect and receive, and the switch goes through
// saving and undo like any other setting. And a project of more ports than anyone
// sets up is refused before a single one is made.
#include "main_window_fixture.h"

#include "instruments/instrument_kinds.h"
#include "port_file_sets.h"
#include "serial/com_port.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/port_box.h"
#include "ui/widgets/icon_button.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

namespace gaugix::testing {
namespace {

// The darkest grey level among the pixels of a widget as drawn: black text reads 0,
// greyed-out text much more.
int darkestLevel(QWidget* widget) {
    // The pixels come from rendering the widget itself, so the level shows how the disabled state
    // is painted, not just that a flag is set.
    const QImage image = widget->grab().toImage();
    // Starts at the lightest level and can only fall, so an image without pixels would give 255.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The tests here click on the interface page and read the result back from three sides: the port
// list, the page's boxes and the saved file.
class PortActiveTest : public MainWindowFixture {
protected:
    // The base sets up first because the page switch and the helpers use its form. Page 4 must be
    // showing before the check box is clicked, as clickActive insists that it is visible.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        SelectPage(4);
    }

    TInterfaceSheet* sheet() { return form->InterfaceSheet; }
    // Box and port are looked up by the same index, so the tests rely on both lists having the
    // same order. An index past the end throws instead of reading beyond the list.
    TPortBox* box(int index) { return sheet()->PortBoxes().at(static_cast<std::size_t>(index)); }
    TGXPort* port(int index) { return context->Ports.Ports().at(static_cast<std::size_t>(index)); }
    // Through the window, as a real pointer.
    void clickAt(QWidget* widget, QPoint local) {
        // The click goes to the window, not to the widget, so Qt picks the receiver from the
        // position. That is why the local point is first mapped into the form's coordinates.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(form.get(), local));
    }
    void clickBox(int index) { clickAt(box(index), QPoint(200, 40)); }
    void clickActive() {
        QCheckBox* check = sheet()->ActiveCheckBox();
        // A failed assertion leaves this helper only; the calling test runs on, which is why the
        // port's state is checked again after the click.
        ASSERT_TRUE(check->isVisible());
        clickAt(check, QPoint(8, check->height() / 2));
    }
    // The local port is the one gaugix listens on, the peer is the test's own socket.
    TUDPPort* addUdpPort(quint16 local, quint16 peer) {
        auto* udp = new TUDPPort(context->Ports, context->PortEnv); // the list owns it
        udp->SetLocalIp("127.0.0.1");
        udp->SetLocalPort(std::to_string(local));
        udp->SetClientIp("127.0.0.1");
        udp->SetClientPort(std::to_string(peer));
        return udp;
    }
    // The file is closed when the helper returns, so the bytes are on disk before the program
    // opens it.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray readFile(const QString& name) {
        QFile in(name);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(PortActiveTest, AnInactiveUdpPortStaysUnboundWhileTheOthersReceive) {
    // The socket plays the device for all three ports; binding to 0 lets the system pick a free
    // number, read back with localPort.
    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    const quint16 locals[] = {FreeUdpPort(), FreeUdpPort(), FreeUdpPort()};
    // Without the start-up port the indices 0 to 2 match the entries of locals, by which the
    // datagrams are addressed below.
    context->Ports.RemoveAll();
    for (quint16 local : locals)
        addUdpPort(local, device.localPort());
    sheet()->RefreshCaptions();
    ASSERT_EQ(sheet()->PortBoxes().size(), 3u);
    // Measured while the port is still active. If it reads 0, the greyed box must later read at
    // least 61.
    const int activeLevel = darkestLevel(box(1));

    clickBox(1);
    EXPECT_EQ(sheet()->ActiveCheckBox()->text(), "Aktiv");
    EXPECT_TRUE(sheet()->ActiveCheckBox()->isChecked());
    clickActive();
    EXPECT_FALSE(port(1)->Active());
    EXPECT_TRUE(port(0)->Active() && port(2)->Active());
    // Greyed out as drawn; the box is still selected by a click.
    EXPECT_GT(darkestLevel(box(1)), activeLevel + 60);
    EXPECT_EQ(darkestLevel(box(0)), activeLevel);
    // Going to another box and back shows that the check box follows the selected port instead of
    // keeping its last state.
    clickBox(0);
    EXPECT_TRUE(sheet()->ActiveCheckBox()->isChecked());
    clickBox(1);
    EXPECT_EQ(sheet()->SelectedBox(), box(1));
    EXPECT_FALSE(sheet()->ActiveCheckBox()->isChecked());

    Sample(kNumericDisplay)->SetSource("#5");
    SelectPage(0);
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    EXPECT_EQ(form->StatusLabel->text(), "Verbunden");
    EXPECT_FALSE(port(1)->Connected);
    for (int i : {0, 2}) {
        // Gives 1.5 for port 0 and 3.5 for port 2, so the second wait cannot be met by the first
        // value. Both are exact in binary, which allows the comparison with ==.
        const double value = i + 1.5;
        device.writeDatagram(QByteArray("#5F") + QByteArray::number(value) + ";",
                             QHostAddress::LocalHost, locals[i]);
        EXPECT_TRUE(WaitUntil([&] { return Sample(kNumericDisplay)->Value() == value; })) << i;
    }
    QUdpSocket squatter; // the switched-off port's address is free
    // DontShareAddress asks for the address alone, so this bind would fail if port 1 had been
    // bound after all.
    EXPECT_TRUE(squatter.bind(QHostAddress::LocalHost, locals[1], QUdpSocket::DontShareAddress));
    form->ButtonDisconnectClick();
}

TEST_F(PortActiveTest, SwitchedOffGoesThroughSavingAndUndo) {
    clickBox(0);
    clickActive();
    ASSERT_FALSE(port(0)->Active());
    saveAnswer = dir.filePath("aus.gaux");
    QTest::mouseClick(form->IconButton4, Qt::LeftButton, {}, QPoint(14, 14));
    // The trailing GX is the start of the next block, so "active false" has to be the last line of
    // the port's own.
    EXPECT_TRUE(readFile(saveAnswer)
                    .startsWith("GXCOMPORT\r\nport \"COM5\"\r\nbaudrate 115200\r\n"
                                "databit 8\r\nparity \"N\"\r\nstopbit 0\r\n"
                                "active false\r\nGX"));

    // Port and box are fetched by index after each step and never kept as pointers, so the checks
    // also hold if undo or redo makes new objects.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(context->Ports.Count(), 1);
    EXPECT_TRUE(port(0)->Active());
    EXPECT_TRUE(box(0)->TitleLabel->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(port(0)->Active());
    EXPECT_FALSE(box(0)->TitleLabel->isEnabled());

    // Opened again: off, and greyed out from the start.
    openAnswer = saveAnswer;
    QTest::mouseClick(form->IconButton2, Qt::LeftButton, {}, QPoint(14, 14));
    ASSERT_EQ(context->Ports.Count(), 1);
    EXPECT_FALSE(port(0)->Active());
    // Opening a project leads to the edit page, so the interface page is selected again before its
    // boxes are checked.
    SelectPage(4);
    EXPECT_FALSE(box(0)->TitleLabel->isEnabled());
    EXPECT_FALSE(box(0)->InfoLabel->isEnabled());
}

TEST_F(PortActiveTest, AProjectOfMorePortsThanAnyoneSetsUpIsRefusedBeforeAnyIsMade) {
    QByteArray text;
    // The bound is inclusive, which makes one port more than kMaxPorts, the smallest project that
    // is refused.
    for (std::size_t i = 0; i <= kMaxPorts; ++i)
        text += "GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"15005\"\r\n";
    text += "GXLED\r\nposition x=10 y=10\r\n";
    const QString file = dir.filePath("viele.gaux");
    writeFile(file, text);
    openAnswer = file;
    QTest::mouseClick(form->IconButton2, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_EQ(messages, QStringList{"Fehler beim Öffnen der Datei: Das Projekt hat mehr als "
                                    "1000 Schnittstellen."});
    // The start-up port is gone as well: a refused file leaves an empty project, not the previous
    // one.
    EXPECT_EQ(context->Ports.Count(), 0);
    EXPECT_TRUE(sheet()->PortBoxes().empty());
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(context->FileLoad.FileName.empty());
    EXPECT_EQ(readFile(file), text) << "refusing never writes";
}

} // namespace
} // namespace gaugix::testing
