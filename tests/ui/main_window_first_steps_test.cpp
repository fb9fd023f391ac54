// What a new user meets first: icon buttons that name their action and the key that
// does the same, a serial port added on the interface sheet that takes the port the
// system lists, and a port name field that shows a long device path whole.
#include "main_window_fixture.h"

#include "serial/com_port.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/port_box.h"
#include "ui/widgets/icon_button.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <tuple>

namespace gaugix::testing {
namespace {

class FirstStepsTest : public MainWindowFixture {
protected:
    // What an action did: the dialogs it asked, the instruments left, whether the
    // project file was written.
    using Effect = std::tuple<QStringList, std::size_t, bool>;
    Effect effectOf(const std::function<void()>& action) {
        dialogs.clear();
        QFile::remove(projectFile);
        action();
        QApplication::processEvents();
        QStringList titles;
        for (const FileDialogSetup& setup : dialogs)
            titles << setup.Title;
        return {titles, Elements().size(), QFile::exists(projectFile)};
    }
    TInterfaceSheet* sheet() { return form->InterfaceSheet; }

    QTemporaryDir dir;
    QString projectFile;
};

TEST_F(FirstStepsTest, IconButtonsNameTheirActionAndTheKeyThatDoesTheSame) {
    ASSERT_TRUE(dir.isValid());
    // Saved once, so Save writes without asking and differs from Save As.
    projectFile = dir.filePath(QStringLiteral("p.gaux"));
    saveAnswer = projectFile;
    form->SaveAsClick();
    saveAnswer.clear(); // later dialogs are cancelled
    ASSERT_EQ(form->IconButton5->toolTip(), "Über Gaugix");
    struct Case {
        TIconButton* button;
        const char* toolTip;
    } cases[] = {
        {form->IconButton2, "Projekt öffnen (Strg+O)"},
        {form->IconButton3, "Projekt speichern unter (Strg+Umschalt+S)"},
        {form->IconButton4, "Projekt speichern (Strg+S)"},
        {form->IconButton1, "Neues Projekt (Strg+N)"}, // last: it empties the dashboard
    };
    static const QRegularExpression keyInToolTip(QStringLiteral("\\((.+)\\)$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toolTip);
        ASSERT_EQ(c.button->toolTip(), QString::fromUtf8(c.toolTip));
        QString keyText = keyInToolTip.match(c.button->toolTip()).captured(1);
        keyText.replace(QStringLiteral("Strg"), QStringLiteral("Ctrl"))
            .replace(QStringLiteral("Umschalt"), QStringLiteral("Shift"));
        const QKeySequence keys = QKeySequence::fromString(keyText, QKeySequence::PortableText);
        ASSERT_FALSE(keys.isEmpty());
        const Effect byKey = effectOf([&] { QTest::keySequence(form.get(), keys); });
        const Effect byClick = effectOf(
            [&] { QTest::mouseClick(c.button, Qt::LeftButton, {}, c.button->rect().center()); });
        EXPECT_EQ(byKey, byClick);
    }
}

TEST_F(FirstStepsTest, AnAddedSerialPortTakesTheFirstPortTheSystemLists) {
    SelectPage(4);
    struct Case {
        QStringList present;
        const char* expected;
    } cases[] = {
        {{"ttyUSB0", "ttyACM0", "ttyS0"}, "ttyUSB0"},
        {{"ttyACM0"}, "ttyACM0"},
        {{}, "COM5"},
    };
    for (const Case& c : cases) {
        sheet()->ListSerialPorts = [&c] { return c.present; };
        QTest::mouseClick(form->Tools->BitBtnCom, Qt::LeftButton);
        auto* added = dynamic_cast<TComPort*>(context->Ports.Ports().back());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->PortName(), c.expected);
        EXPECT_EQ(sheet()->ComboBoxPort->currentText(), c.expected);
    }
}

TEST_F(FirstStepsTest, ALongDevicePathShowsWhole) {
    SelectPage(4);
    const QString path =
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    sheet()->SelectBox(sheet()->PortBoxes().front());
    QLineEdit* field = sheet()->ComboBoxPort->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, path);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(dynamic_cast<TComPort*>(context->Ports.Ports().front())->PortName(),
              path.toStdString());
    EXPECT_GT(field->fontMetrics().horizontalAdvance(path), field->width())
        << "the path is longer than the field";
    EXPECT_EQ(sheet()->ComboBoxPort->toolTip(), path);
    EXPECT_EQ(sheet()->PortBoxes().front()->toolTip(), path + " | 115200 |");
    // Selecting a box fills the field, and its tooltip, from its port.
    sheet()->ListSerialPorts = [] { return QStringList(); };
    sheet()->AddSerialPort();
    EXPECT_EQ(sheet()->ComboBoxPort->toolTip(), "COM5");
    sheet()->SelectBox(sheet()->PortBoxes().front());
    EXPECT_EQ(sheet()->ComboBoxPort->toolTip(), path);
}

} // namespace
} // namespace gaugix::testing
