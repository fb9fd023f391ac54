// The window's place for sharing: the run page's button opens the dialog, which
// switches sharing on and off, shows the link with its QR code and the keys, and
// the button tells how many browsers watch; in English when that is installed.
#include "english_interface.h"
#include "web_client.h"

#include "main_window_fixture.h"
#include "ui/pages/tool_pages.h"
#include "ui/share/qr_code.h"
#include "ui/share/web_share_dialog.h"
#include "ui/share/web_sharing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>

#include <memory>

namespace gaugix::testing {
namespace {

// Port 0 makes the system choose an unused port, and the probe stops listening when it is
// destroyed on return. The number is not reserved after that, so the tests bind it soon after
// asking.
quint16 freeTcpPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class WebShareDialogTest : public MainWindowFixture {
protected:
    // Goes the way a user goes, with a real click, and then finds the dialog among the window's
    // children. The click has to return while the dialog is open, so a dialog that blocks in its
    // own event loop would hang here. EXPECT instead of ASSERT because gtest's ASSERT needs a void
    // function; the callers check for null themselves.
    WebShareDialog* openDialog() {
        SelectPage(0);
        QTest::mouseClick(form->Tools->ButtonShare, Qt::LeftButton);
        auto* dialog = form->findChild<WebShareDialog*>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // The renew buttons carry the same text, so the position decides: a button belongs to the
    // field if its centre lies between the field's top and bottom. With a field from y 100 to 123,
    // a button of the same height beside it has its centre at 111 and matches. Both geometries
    // must be relative to the same parent and already laid out, so the dialog has to be open. The
    // text compared is the German one.
    QPushButton* renewButton(QLineEdit* field) {
        // The "Neu" button beside the field.
        for (auto* button : field->parentWidget()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Neu") &&
                button->geometry().center().y() > field->geometry().top() &&
                button->geometry().center().y() < field->geometry().bottom())
                return button;
        return nullptr;
    }
};

TEST_F(WebShareDialogTest, SwitchingOnSharesShowsLinkAndQrCodeAndTheButtonCountsViewers) {
    EXPECT_EQ(form->Tools->ButtonShare->text(), QStringLiteral("Im Browser teilen…"));
    EXPECT_EQ(form->Sharing->Share(), nullptr) << "nothing of the server while off";
    WebShareDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->AddressBox()->currentText(), QStringLiteral("127.0.0.1"));
    // The keys are there before sharing is switched on for the first time.
    EXPECT_EQ(dialog->ViewerKeyEdit()->text().size(), 32);
    EXPECT_EQ(dialog->ControlKeyEdit()->text().size(), 32);

    // Picked here rather than taken from the dialog, so that the expected link and the requests
    // below can be built from a known number.
    const quint16 port = freeTcpPort();
    dialog->PortBox()->setValue(port);
    dialog->OnBox()->click();
    // Checked without waiting: the server has to run by the time the click on the box returns. The
    // rest of the test needs it, hence ASSERT.
    ASSERT_TRUE(form->Sharing->Running());
    EXPECT_FALSE(dialog->PortBox()->isEnabled());
    // On the loopback address the link carries no key, and the viewer below opens its socket
    // without one too.
    EXPECT_EQ(dialog->LinkLabel()->text(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_FALSE(dialog->QrLabel()->pixmap().isNull());
    EXPECT_EQ(form->Tools->ButtonShare->text(), QStringLiteral("Geteilt (0)"));
    EXPECT_EQ(form->Tools->ButtonShare->toolTip(),
              QStringLiteral("Dashboard im Browser geteilt, 0 Zuschauer"));
    // A count of four digits (--web-viewers allows 1000) still fits the button.
    QPushButton* button = form->Tools->ButtonShare;
    // Measured in the button's own font, with 12 pixels of its width kept clear of the text.
    EXPECT_LE(button->fontMetrics().horizontalAdvance(QStringLiteral("Geteilt (1000)")),
              button->width() - 12);

    Viewer viewer;
    ASSERT_TRUE(viewer.Open(port, QStringLiteral("/ws")));
    // The connection is counted while events are processed, so the text is polled. The status
    // label below gets no wait of its own: it must be up to date as soon as the button is.
    EXPECT_TRUE(WaitUntil(
        [&] { return form->Tools->ButtonShare->text() == QStringLiteral("Geteilt (1)"); }));
    EXPECT_TRUE(dialog->StatusLabel()->text().contains(QStringLiteral("1 Zuschauer")));

    // A renewed control key: the old one opens nothing any more.
    const QByteArray oldControl = dialog->ControlKeyEdit()->text().toLatin1();
    // The old key had to be read before this click, which replaces the field's text.
    QPushButton* renew = renewButton(dialog->ControlKeyEdit());
    ASSERT_NE(renew, nullptr);
    renew->click();
    EXPECT_NE(dialog->ControlKeyEdit()->text().toLatin1(), oldControl);
    // Repeated until refused, which leaves the server time to take over the new key. Sharing stays
    // switched on meanwhile.
    EXPECT_TRUE(WaitUntil(
        [&] { return Post(port, "/api/click?x=1&y=1&key=" + oldControl).Status == 401; }));
    // Asked once, without polling: when the old key is out, the new one must already be in force.
    // 202 is HTTP's "accepted".
    EXPECT_EQ(
        Post(port, "/api/click?x=1&y=1&key=" + dialog->ControlKeyEdit()->text().toLatin1()).Status,
        202);

    // The box is ticked, so the same click now switches sharing off.
    dialog->OnBox()->click();
    EXPECT_FALSE(form->Sharing->Running());
    EXPECT_EQ(form->Sharing->Share(), nullptr);
    // The port that worked is offered again by a new window's dialog.
    EXPECT_EQ(WebShareDialog(*form->Sharing, nullptr).PortBox()->value(), port);
    // Status 0 stands for no HTTP answer at all, as real status codes start at 100.
    EXPECT_EQ(Get(port, "/").Status, 0) << "nothing listens any more";
    EXPECT_EQ(form->Tools->ButtonShare->text(), QStringLiteral("Im Browser teilen…"));
}

// Three refusals in one dialog: a taken port, missing certificate files, a bad address. Before
// each new attempt the previous cause is removed, so the message can come from the new cause
// alone.
TEST_F(WebShareDialogTest, APortInUseIsSaidAndSharingStaysOff) {
    QTcpServer taken;
    // This listener lives to the end of the test and holds its port all that time.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    WebShareDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->PortBox()->setValue(taken.serverPort());
    dialog->OnBox()->click();
    EXPECT_FALSE(form->Sharing->Running());
    // The box must untick itself after a failure, otherwise the next click would switch off
    // instead of trying again.
    EXPECT_FALSE(dialog->OnBox()->isChecked());
    EXPECT_TRUE(dialog->StatusLabel()->text().contains(QString::number(taken.serverPort())))
        << dialog->StatusLabel()->text().toStdString();
    // A free port first, so that the certificate is what remains to fail.
    dialog->PortBox()->setValue(freeTcpPort());
    dialog->CertificateEdit()->setText(QStringLiteral("/nicht/da/cert.pem"));
    dialog->PrivateKeyEdit()->setText(QStringLiteral("/nicht/da/key.pem"));
    dialog->OnBox()->click();
    EXPECT_FALSE(form->Sharing->Running());
    EXPECT_TRUE(dialog->StatusLabel()->text().contains(QStringLiteral("/nicht/da/cert.pem")));
    // With both fields empty the server speaks plain HTTP, which leaves the address as the cause.
    dialog->CertificateEdit()->clear();
    dialog->PrivateKeyEdit()->clear();
    dialog->AddressBox()->setCurrentText(QStringLiteral("10.1"));
    dialog->OnBox()->click();
    EXPECT_FALSE(form->Sharing->Running());
    EXPECT_TRUE(dialog->StatusLabel()->text().contains(QStringLiteral("IP-Adresse")));
}

// The window built after English was installed, as main does for --language en.
class EnglishWebShareDialogTest : public WebShareDialogTest {
protected:
    // If the catalogue is missing, the fatal failure keeps gtest from running the test body.
    void SetUp() override {
        english = std::make_unique<EnglishInterface>();
        ASSERT_TRUE(english->Installed()) << "the catalogue is not in the resources";
        WebShareDialogTest::SetUp();
    }
    // The reverse of SetUp: the window goes first, so the English interface outlives what was
    // built with it.
    void TearDown() override {
        WebShareDialogTest::TearDown();
        english.reset();
    }
    // Reads the caption from the form layout, which Qt makes a child of the widget it lays out.
    // The cast fits rows added with a string, for which QFormLayout creates a QLabel. Without a
    // layout or label the result is empty, so the comparison fails instead of the test crashing.
    static QString rowCaption(QWidget* field) {
        auto* form = field->parentWidget()->findChild<QFormLayout*>();
        QWidget* label = form != nullptr ? form->labelForField(field) : nullptr;
        return label != nullptr ? static_cast<QLabel*>(label)->text() : QString();
    }

    // A pointer, so that SetUp and TearDown decide when it comes and goes, not the fixture's own
    // lifetime.
    std::unique_ptr<EnglishInterface> english;
};

TEST_F(EnglishWebShareDialogTest, CaptionsStatusAndButtonSpeakEnglish) {
    QPushButton* button = form->Tools->ButtonShare;
    EXPECT_EQ(button->text(), QStringLiteral("Share in browser…"));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 12);
    WebShareDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Share dashboard in browser"));
    EXPECT_EQ(dialog->OnBox()->text(), QStringLiteral("Share dashboard in browser"));
    EXPECT_EQ(rowCaption(dialog->AddressBox()), QStringLiteral("Address"));
    EXPECT_EQ(rowCaption(dialog->CertificateEdit()), QStringLiteral("Certificate (PEM)"));
    EXPECT_EQ(rowCaption(dialog->PrivateKeyEdit()), QStringLiteral("Private key (PEM)"));
    EXPECT_EQ(rowCaption(dialog->StatusLabel()), QStringLiteral("Status"));
    EXPECT_EQ(dialog->CertificateEdit()->placeholderText(),
              QStringLiteral("empty: HTTP without encryption"));
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("Not shared"));
    // Without this, the loop below would pass on a dialog that has no buttons. The loop also takes
    // every button for a renew button, so one added for another purpose has to be excluded there.
    EXPECT_NE(dialog->findChild<QPushButton*>(), nullptr);
    for (auto* renew : dialog->findChildren<QPushButton*>())
        EXPECT_EQ(renew->text(), QStringLiteral("New"));

    // What the server and the address say when they refuse, translated too.
    dialog->AddressBox()->setCurrentText(QStringLiteral("10.1"));
    dialog->OnBox()->click();
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("\"10.1\" is not an IP address."));
    dialog->AddressBox()->setCurrentText(QStringLiteral("127.0.0.1"));
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    dialog->PortBox()->setValue(taken.serverPort());
    dialog->OnBox()->click();
    // What follows the colon is left open; the address message above is compared whole.
    EXPECT_TRUE(dialog->StatusLabel()->text().startsWith(
        QStringLiteral("The web server cannot listen on 127.0.0.1 port %1: ")
            .arg(taken.serverPort())))
        << dialog->StatusLabel()->text().toStdString();

    dialog->PortBox()->setValue(freeTcpPort());
    dialog->OnBox()->click();
    ASSERT_TRUE(form->Sharing->Running());
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("Shared, viewers: 0"));
    EXPECT_EQ(button->text(), QStringLiteral("Shared (0)"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Dashboard shared in browser, viewers: 0"));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(QStringLiteral("Shared (1000)")),
              button->width() - 12);
    dialog->OnBox()->click();
    EXPECT_EQ(button->text(), QStringLiteral("Share in browser…"));
}

TEST_F(EnglishWebShareDialogTest, ThePageGetsItsTextsAndRefusalsInEnglish) {
    WebShareDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const quint16 port = freeTcpPort();
    dialog->PortBox()->setValue(port);
    dialog->OnBox()->click();
    ASSERT_TRUE(form->Sharing->Running());

    Viewer viewer;
    ASSERT_TRUE(viewer.Open(port, QStringLiteral("/ws")));
    ASSERT_TRUE(viewer.WaitForText(QStringLiteral("labels")));
    // Messages that are not JSON objects yield an empty object and are passed over. If several
    // carry labels, the last one counts.
    QJsonObject labels;
    for (const QString& message : viewer.Text)
        if (const QJsonObject state = QJsonDocument::fromJson(message.toUtf8()).object();
            state.contains(QStringLiteral("labels")))
            labels = state.value(QStringLiteral("labels")).toObject();
    const struct {
        const char* key;
        const char* english;
    } cases[] = {
        {"language", "en"},
        {"devicesOn", "Devices connected"},
        {"devicesOff", "Devices not connected"},
        {"view", "View only"},
        {"control", "Control allowed"},
        {"lost", "Connection to Gaugix lost. Trying again …"},
        {"askText", "Send text:"},
    };
    // A missing key yields an empty string, so it fails here with its name printed.
    for (const auto& c : cases)
        EXPECT_EQ(labels.value(QString::fromUtf8(c.key)).toString(), QString::fromUtf8(c.english))
            << c.key;

    // A viewer that tries to operate, and a browser with a wrong key.
    viewer.Socket.sendTextMessage(QStringLiteral("{\"click\":[1,1]}"));
    ASSERT_TRUE(viewer.WaitForText(QStringLiteral("refused")));
    const QStringList refusals = viewer.Text.filter(QStringLiteral("refused"));
    ASSERT_FALSE(refusals.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(refusals.first().toUtf8())
                  .object()
                  .value(QStringLiteral("refused"))
                  .toString(),
              QStringLiteral("View only: controlling needs the control key."));
    // A key that is given and wrong gets 401, although the viewer above came in without one.
    const HttpAnswer wrongKey = Get(port, "/?key=00000000000000000000000000000000");
    EXPECT_EQ(wrongKey.Status, 401);
    EXPECT_EQ(wrongKey.Body, "Key missing or wrong.\n");
}

TEST(QrCodeTest, ModulesWithTheThreeFinderPatternsInsideAQuietZone) {
    const QImage code = QrCodeImage(QStringLiteral("http://192.168.1.5:8080/?key="
                                                   "0123456789abcdef0123456789abcdef"),
                                    3);
    ASSERT_FALSE(code.isNull());
    ASSERT_EQ(code.width(), code.height());
    const int modules = code.width() / 3;
    EXPECT_EQ(code.width() % 3, 0);
    EXPECT_EQ((modules - 8 - 21) % 4, 0) << "a QR size: 21 + 4 per version, and the quiet zone";
    // Takes column and row in modules, counted from the image's edge with the quiet zone included,
    // and looks at the middle of the 3 x 3 pixels: column 4 covers pixels 12 to 14 and is read at
    // 13.
    const auto dark = [&](int column, int row) {
        return code.pixelColor(column * 3 + 1, row * 3 + 1) == Qt::black;
    };
    // Row 10 and column 10 hold the last edge of the first finder, dark from module 4 on, so the
    // four light modules end exactly where the code begins.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(dark(i, 10)) << "quiet zone";
        EXPECT_FALSE(dark(10, i)) << "quiet zone";
    }
    // Each finder: a dark 7 x 7 ring, a light ring, a dark 3 x 3 centre.
    const int far = modules - 4 - 7;
    // The bottom right corner has no finder. With 41 modules, far is 30: the finder covers 30 to
    // 36 and the quiet zone 37 to 40.
    for (const auto& [left, top] : {std::pair{4, 4}, std::pair{far, 4}, std::pair{4, far}}) {
        EXPECT_TRUE(dark(left, top));
        EXPECT_TRUE(dark(left + 6, top + 6));
        EXPECT_FALSE(dark(left + 1, top + 1));
        EXPECT_TRUE(dark(left + 3, top + 3));
    }
}

} // namespace
} // namespace gaugix::testing
