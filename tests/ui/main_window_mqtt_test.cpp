// The MQTT port through the main window with real events and a real broker on
// 127.0.0.1: set up on the interface sheet (rows typed into the table), saved,
// connected, a lost broker shown while it reconnects, undo of an added port, and
// the password asked for when connecting.
#include "main_window_fixture.h"
#include "mqtt_broker.h"

#include "elements/colors.h"
#include "elements/shape_widget.h"
#include "mqtt/mqtt_password.h"
#include "mqtt/mqtt_port.h"
#include "properties/ee_eintrag.h"
#include "ui/pages/channel_table.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/mqtt_port_box.h"
#include "ui/ports/mqtt_settings_page.h"
#include "ui/ports/port_box.h"
#include "ui/project/undo_history.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace gaugix::testing {
namespace {

class MqttSheetTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ::unsetenv("GAUGIX_MQTT_PASSWORD");
        MqttPasswords::ForgetAll();
        SelectPage(4);
        form->Undo->Clear();
    }

    TInterfaceSheet* sheet() { return form->InterfaceSheet; }
    MqttSettingsPage* page() { return sheet()->MqttPage; }
    void clickAt(QWidget* widget, QPoint local) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(form.get(), local));
        QApplication::processEvents();
    }
    void clickButton(QAbstractButton* button) { clickAt(button, button->rect().center()); }
    void type(QLineEdit* field, const QString& text, bool enter = true) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
    }
    // Opens the cell's editor with F2 and types into it, as a user would.
    void typeCell(int row, int column, const QString& text) {
        QTableWidget* table = page()->TableMap;
        table->setFocus();
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, table);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    TMqttPort* mqttPort() { return dynamic_cast<TMqttPort*>(context->Ports.Ports().back()); }
    // Adds an MQTT port on the sheet talking to the broker, with its rows.
    void setUpPort(const test::MqttBroker& broker) {
        clickButton(form->Tools->BitBtnMQTT);
        ASSERT_EQ(sheet()->Notebook1->currentWidget(), page());
        type(page()->EditHost, "127.0.0.1");
        type(page()->EditPort, QString::number(broker.Port()));
        typeCell(0, 0, "werk/+/temp");
        typeCell(0, 1, "5");
        typeCell(1, 0, "werk/text");
        typeCell(1, 1, "6");
    }

    QTemporaryDir dir;
};

// A long topic shows its start in its field and its row, whether typed and left
// or filled in when the port is shown: drawn as a field scrolled to its start.
TEST_F(MqttSheetTest, LongTopicsShowTheirStart) {
    clickButton(form->Tools->BitBtnMQTT);
    const QString topic = QStringLiteral("labor/halle3/geraet17/sensor/b/temp");
    typeCell(0, 0, topic);
    typeCell(0, 1, "5");
    const auto showsStart = [&](QLineEdit* field) {
        QLineEdit reference(field->parentWidget());
        reference.setGeometry(field->geometry());
        reference.setText(topic);
        reference.setCursorPosition(0);
        reference.show();
        return field->grab().toImage() == reference.grab().toImage();
    };
    for (QLineEdit* field : {page()->EditCommandTopic, page()->EditSendTopic}) {
        type(field, topic, false);
        EXPECT_FALSE(showsStart(field)) << "the end while typing";
        clickAt(page()->EditHost, {5, 5}); // leaves the field
        EXPECT_TRUE(showsStart(field));
    }
    page()->SetPort(mqttPort()); // filled in again, as showing the port does
    for (QLineEdit* field : {page()->EditCommandTopic, page()->EditSendTopic}) {
        EXPECT_EQ(field->text(), topic);
        EXPECT_TRUE(showsStart(field));
    }
    // The row's topic cell: its text from the start, cut at the right.
    QTableWidget* table = page()->TableMap;
    ASSERT_EQ(table->item(0, 0)->text(), topic);
    EXPECT_EQ(table->textElideMode(), Qt::ElideRight);
    EXPECT_FALSE(table->item(0, 0)->textAlignment() & Qt::AlignRight);
}

TEST_F(MqttSheetTest, APortSetUpOnTheSheetIsSavedWithItsRowsAndTheRowsThatCannotBeTakenShowRed) {
    ASSERT_TRUE(dir.isValid());
    test::MqttBroker broker;
    ASSERT_TRUE(broker.Start());
    setUpPort(broker);
    typeCell(2, 0, "werk/#/falsch"); // "#" only at the end
    typeCell(2, 1, "7");
    EXPECT_EQ(page()->TableMap->item(2, 0)->background().color(),
              ToQColor(TEEEintrag::kRejectedColor));
    EXPECT_EQ(page()->TableMap->rowCount(), 4);       // one empty row for the next
    type(page()->EditSendTopic, "gaugix/aus", false); // still being typed when saved
    page()->ComboBoxQos->setFocus();
    QTest::keyClick(page()->ComboBoxQos, Qt::Key_Down);

    TPortBox* box = sheet()->PortBoxes().back();
    EXPECT_EQ(box->Kind, TPBMqtt::kKind);
    EXPECT_EQ(box->TitleLabel->text(), "MQTT-Verbindung");
    EXPECT_EQ(box->InfoLabel->text(),
              QStringLiteral("127.0.0.1 /%1 | 2 Themen |").arg(broker.Port()));

    saveAnswer = dir.filePath("mqtt.gaux");
    form->SaveAsClick();
    QFile file(saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = QStringLiteral("GXMQTTPORT\r\n"
                                               "host \"127.0.0.1\"\r\n"
                                               "port \"%1\"\r\n"
                                               "clientId \"%2\"\r\n"
                                               "user \"\"\r\n"
                                               "map \"werk/+/temp=5;werk/text=6\"\r\n"
                                               "commandTopic \"\"\r\n"
                                               "sendTopic \"gaugix/aus\"\r\n"
                                               "qos 1\r\n"
                                               "caFile \"\"\r\n")
                                    .arg(broker.Port())
                                    .arg(QString::fromStdString(mqttPort()->ClientId()))
                                    .toUtf8();
    const QByteArray saved = file.readAll();
    EXPECT_NE(saved.indexOf(expected), -1) << saved.toStdString();
}

TEST_F(MqttSheetTest, ConnectedValuesArriveAndALostBrokerIsShownWhileItReconnects) {
    test::MqttBroker broker;
    ASSERT_TRUE(broker.Start());
    context->Ports.RemoveAll();
    setUpPort(broker);
    clickAt(page()->CheckBoxReconnect, QPoint(8, 12));
    ASSERT_TRUE(mqttPort()->AutoReconnect());
    Sample(kNumericDisplay)->SetSource("#5");
    SelectPage(0);
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load()) << mqttPort()->Failure;

    test::MqttTestClient device;
    ASSERT_TRUE(device.Connect(broker.Port()));
    EXPECT_TRUE(WaitUntil([&] {
        device.Publish("werk/halle/temp", "7,5");
        return Sample(kNumericDisplay)->Value() == 7.5;
    }));
    // The connected loop shows it at its next pass.
    EXPECT_TRUE(WaitUntil([&] { return form->StatusLabel->text() == "Verbunden"; }));

    // Not green while the values have stopped.
    broker.Stop();
    const QString lost =
        QStringLiteral("MQTT 127.0.0.1:%1: Verbindung zum Broker verloren, neuer Versuch läuft")
            .arg(broker.Port());
    EXPECT_TRUE(WaitUntil([&] { return form->StatusLabel->toolTip() == lost; }));
    EXPECT_EQ(form->StatusLabel->text(), "Verbindung unterbrochen");
    EXPECT_EQ(form->ConnectStatus3->BrushColor(), kStatusInterruptedColour);
    EXPECT_EQ(form->ConsoleSheet->ReasonLine->text(), lost);
    ASSERT_TRUE(broker.Restart());
    EXPECT_TRUE(WaitUntil([&] { return form->StatusLabel->toolTip().isEmpty(); }));
    EXPECT_EQ(form->StatusLabel->text(), "Verbunden");
    EXPECT_EQ(form->ConnectStatus3->BrushColor(), kStatusConnectedColour);
    form->ButtonDisconnectClick();
}

// A broker that takes the TCP connection and never answers: the window keeps
// answering while the port waits for it ("Verbinden..."), and gives up with the reason.
TEST_F(MqttSheetTest, ASilentBrokerLeavesTheWindowAnswering) {
    QTcpServer silent; // the system accepts; nobody ever answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    context->Ports.RemoveAll();
    clickButton(form->Tools->BitBtnMQTT);
    type(page()->EditHost, "127.0.0.1");
    type(page()->EditPort, QString::number(silent.serverPort()));
    mqttPort()->SetOpenTimeoutMs(1000);
    SelectPage(0);

    QElapsedTimer clock;
    clock.start();
    form->ButtonConnectClick();
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(form->StatusLabel->text(), "Verbinden...");
    // A 10 ms timer is served all along: no pass of the event loop waits for the broker.
    QTimer pulse;
    qint64 last = clock.elapsed();
    qint64 longestGap = 0;
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    pulse.start(10);
    ASSERT_TRUE(WaitUntil([&] { return !Terminal().Connected.load(); }));
    EXPECT_GE(clock.elapsed(), 900); // a coarse timer may fire a little early
    EXPECT_LT(longestGap, 100);
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    EXPECT_EQ(form->StatusLabel->toolTip(),
              QStringLiteral("MQTT 127.0.0.1:%1: Broker antwortet nicht").arg(silent.serverPort()));
}

// A command or send topic names one topic: typed with a wildcard it stays on light
// red with the reason and is not taken; read from a file it is refused with a message.
TEST_F(MqttSheetTest, ATopicWithAWildcardIsRefusedWhenTypedAndWhenRead) {
    clickButton(form->Tools->BitBtnMQTT);
    const QString commandTip = page()->EditCommandTopic->toolTip();
    const QColor red = ToQColor(TEEEintrag::kRejectedColor);
    type(page()->EditSendTopic, "gaugix/aus");
    type(page()->EditSendTopic, "gaugix/#");
    type(page()->EditCommandTopic, "geraet/+/befehle");
    const QString reason = QString::fromStdString(MqttTopicRefusal("#"));
    for (QLineEdit* field : {page()->EditSendTopic, page()->EditCommandTopic}) {
        EXPECT_EQ(field->palette().color(QPalette::Base), red);
        EXPECT_EQ(field->toolTip(), reason);
    }
    EXPECT_EQ(mqttPort()->SendTopic(), "gaugix/aus");
    EXPECT_EQ(mqttPort()->CommandTopic(), "");
    EXPECT_TRUE(mqttPort()->Refused.empty()) << "typing refuses before the port is asked";
    type(page()->EditCommandTopic, "geraet/befehle");
    EXPECT_NE(page()->EditCommandTopic->palette().color(QPalette::Base), red);
    EXPECT_EQ(page()->EditCommandTopic->toolTip(), commandTip);
    EXPECT_EQ(mqttPort()->CommandTopic(), "geraet/befehle");

    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("platzhalter.gaux");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GXMQTTPORT\r\nhost \"broker.lan\"\r\nsendTopic \"out/#\"\r\n");
    file.close();
    messages.clear();
    openAnswer = path;
    form->OpenClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(),
              QStringLiteral("Einstellungen aus der Projektdatei nicht übernommen:\nMQTT "
                             "broker.lan:1883: Sendethema „out/#“ nicht übernommen: ") +
                  reason);
    ASSERT_NE(mqttPort(), nullptr);
    EXPECT_EQ(mqttPort()->SendTopic(), "");
    EXPECT_TRUE(mqttPort()->Refused.empty()) << "told once";
}

TEST_F(MqttSheetTest, AnAddedPortIsOneUndoStepAndComesBackWithItsSettings) {
    const int before = context->Ports.Count();
    clickButton(form->Tools->BitBtnMQTT);
    type(page()->EditHost, "broker.lan");
    clickAt(sheet()->PortBoxes().back(), QPoint(200, 40)); // focus off the field
    const std::string clientId = mqttPort()->ClientId();
    ASSERT_EQ(context->Ports.Count(), before + 1);

    form->Undo->Undo(); // the host
    form->Undo->Undo(); // the port
    EXPECT_EQ(context->Ports.Count(), before);
    form->Undo->Redo();
    form->Undo->Redo();
    ASSERT_EQ(context->Ports.Count(), before + 1);
    ASSERT_NE(mqttPort(), nullptr);
    EXPECT_EQ(mqttPort()->Host(), "broker.lan");
    EXPECT_EQ(mqttPort()->ClientId(), clientId);
    EXPECT_EQ(sheet()->PortBoxes().back()->Kind, TPBMqtt::kKind);

    // "Entfernen" takes it away again.
    clickAt(sheet()->PortBoxes().back(), QPoint(200, 40));
    clickButton(form->Tools->BitBtnEntf);
    EXPECT_EQ(context->Ports.Count(), before);
}

TEST_F(MqttSheetTest, TheChannelTableNamesTheTopicsThatFillAChannel) {
    clickButton(form->Tools->BitBtnMQTT);
    mqttPort()->SetMap("werk/+/temp=5;halle/#=5;andere=6");
    Sample(kNumericDisplay)->SetSource("#5+#7");
    SelectPage(1);
    form->Button6Click();
    std::vector<QString> labels;
    for (const TChannelSet* row : form->ChannelTable->InRows.Rows)
        if (row->Channel == 5 || row->Channel == 7)
            labels.push_back(row->Label->text());
    EXPECT_EQ(labels, (std::vector<QString>{"#5  ← werk/+/temp, halle/#", "#7"}));
}

TEST_F(MqttSheetTest, APasswordIsAskedWhenConnectingAndACancelNamesTheReason) {
    test::MqttBroker broker;
    ASSERT_TRUE(broker.Start());
    context->Ports.RemoveAll();
    setUpPort(broker);
    type(page()->EditUser, "anna");
    QString asked;
    QTimer answer; // the dialog comes once the ports are being opened
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        asked = dialog->findChild<QLabel*>()->text();
        dialog->reject();
    });
    answer.start(10);
    SelectPage(0);
    form->ButtonConnectClick();
    EXPECT_EQ(asked, QStringLiteral("Passwort für anna@127.0.0.1:%1:").arg(broker.Port()));
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_EQ(form->StatusLabel->toolTip(),
              QStringLiteral("MQTT 127.0.0.1:%1: kein Passwort angegeben").arg(broker.Port()));
}

} // namespace
} // namespace gaugix::testing
