// The shared dashboard over the whole main window: what the browser receives is the
// canvas as the window draws it, only changed instruments follow, and a click from a
// holder of the control key sends what the same click in the window sends.
#include "web_client.h"

#include "elements/edit_panel.h"
#include "instruments/displays/numeric_display.h"
#include "instruments/inputs/push_button.h"
#include "instruments/inputs/string_send.h"
#include "instruments/inputs/switch_bar.h"
#include "instruments/inputs/switch_face.h"
#include "instruments/instrument_kinds.h"
#include "main_window_fixture.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/dashboard_image.h"
#include "web/web_share.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QtEndian>

#include <memory>

namespace gaugix::testing {
namespace {

// The whole window with a web share over its canvas, between two ends the tests hold: a UDP peer
// in the place of the device, and viewers in the place of browsers. Values go from the peer
// through the window to the viewers, clicks the other way.
class WebShareTest : public MainWindowFixture {
protected:
    // The order matters: the peer has to be bound before its port number can be given to the
    // window's connection, and the share starts last, on a window that is ready.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
        UseUdpPortTo(peer.localPort());
        SelectPage(0);
        WebShareSources sources;
        sources.Canvas = form->RunSheet->Canvas();
        sources.Elements = &context->Elements;
        sources.Terminal = &context->Terminal;
        sources.Ports = &context->Ports;
        // A callback rather than a value, so that the share learns the state of the moment it
        // asks.
        sources.Editing = [this] { return context->Element.EditPanel->EditMode(); };
        share = std::make_unique<WebShare>(sources);
        WebOptions options;
        // The second key is the one that allows control; the tests put it into the socket's
        // address. Viewers that may just look come without a key here.
        options.Keys = {NewWebKey(), kTestControlKey};
        // Start answers with an error text, empty when the server runs. The tests then read the
        // port from the share.
        ASSERT_EQ(share->Start(options), QString());
    }

    void TearDown() override {
        // The share holds plain pointers to the canvas and to parts of the context, so it has to
        // go before the window does.
        share.reset();
        MainWindowFixture::TearDown();
    }

    // T must be the class that CreateInstrument makes for this kind, as the cast is not checked.
    // The source is merely set here; connect() gets it compiled, so instruments are added before
    // that call.
    template <class T> T* add(int kind, const char* source, QPoint at) {
        auto* item = static_cast<T*>(CreateInstrument(kind, context->Element));
        item->SetSource(source);
        item->move(at);
        return item;
    }

    // Entering the run page compiles the instruments' sources; then "Verbinden".
    void connect() {
        // SetUp already shows page 0, so the detour over page 1 is what makes the window enter it
        // again.
        SelectPage(1);
        SelectPage(0);
        QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
        // A failure ends connect() alone; the test that called it goes on.
        ASSERT_TRUE(Terminal().Connected.load());
    }

    // Takes one datagram, in the order of arrival, and leaves later ones for the next call. After
    // two seconds without one it returns a text that no command equals, so the comparison fails
    // and shows it.
    QByteArray next() {
        if (!WaitUntil([&] { return peer.hasPendingDatagrams(); }, 2000))
            return "(nothing)";
        // The buffer gets its size beforehand, because readDatagram discards what does not fit.
        QByteArray datagram(static_cast<int>(peer.pendingDatagramSize()), '\0');
        peer.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

    // A frame is one letter, x and y as four bytes each, and from byte 9 on a PNG. The common
    // pixel format keeps comparisons from failing on the format alone.
    static QImage picture(const QByteArray& message) {
        QImage image;
        image.loadFromData(message.mid(9), "PNG");
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    // Big-endian, so the bytes 00 00 01 90 00 00 01 2C give the point 400, 300.
    static QPoint place(const QByteArray& message) {
        return {qFromBigEndian<qint32>(message.constData() + 1),
                qFromBigEndian<qint32>(message.constData() + 5)};
    }

    QUdpSocket peer;
    std::unique_ptr<WebShare> share;
};

TEST_F(WebShareTest, TheBrowserGetsTheCanvasAsTheWindowDrawsItThenOnlyWhatChanged) {
    auto* display = add<TGXNumericDisp>(kNumericDisplay, "#1", {400, 300});
    Viewer viewer;
    ASSERT_TRUE(viewer.Open(share->Port(), QStringLiteral("/ws")));
    // The first tick after the viewer came sends the whole canvas.
    ASSERT_TRUE(WaitUntil([&] {
        // 'W' marks a picture of the whole canvas, 'T' further down a part of it. The check for
        // empty has to come first, as back() needs an element.
        return !viewer.Binary.isEmpty() && viewer.Binary.back().at(0) == 'W' &&
               picture(viewer.Binary.back()).size() == form->RunSheet->Canvas()->size();
    }));
    EXPECT_EQ(picture(viewer.Binary.back()),
              RenderDashboard(*form).convertToFormat(QImage::Format_ARGB32));

    // A value for the display: the next frame is that display's rectangle alone.
    viewer.Binary.clear();
    connect();
    // From the peer: the port takes datagrams from its configured peer only.
    peer.writeDatagram("#1F42;", QHostAddress::LocalHost,
                       static_cast<quint16>(std::stoi(
                           static_cast<TUDPPort*>(context->Ports.Ports().front())->LocalPort())));
    // Connecting may bring frames of its own, so the wait looks through what has come for one at
    // the display's position.
    ASSERT_TRUE(WaitUntil([&] {
        for (const QByteArray& message : viewer.Binary)
            if (message.at(0) == 'T' && place(message) == display->pos())
                return true;
        return false;
    })) <<
        [&] {
            // Run when the assertion fails, as gtest evaluates the streamed message only then.
            // Frames are listed by letter and place, such as T400,300.
            std::string seen;
            for (const QByteArray& message : viewer.Binary)
                seen += message.at(0) + std::to_string(place(message).x()) + "," +
                        std::to_string(place(message).y()) + " ";
            return seen + " display at " + std::to_string(display->x()) + "," +
                   std::to_string(display->y()) + " value " + std::to_string(display->Value());
        }();
    // Position and size must both fit: a larger rectangle, or a part frame for another instrument,
    // fails here.
    for (const QByteArray& message : viewer.Binary)
        if (message.at(0) == 'T')
            EXPECT_EQ(QRect(place(message), picture(message).size()), display->geometry());
    const QImage window = RenderDashboard(*form).convertToFormat(QImage::Format_ARGB32);
    // A reference into a list that grows as messages arrive, so no events may be processed while
    // it is in use.
    const QByteArray& last = viewer.Binary.back();
    EXPECT_EQ(picture(last), window.copy(QRect(place(last), picture(last).size())));
}

TEST_F(WebShareTest, WhileTheWindowEditsTheBrowserSeesNoMarkingFrames) {
    auto* display = add<TGXNumericDisp>(kNumericDisplay, "#1", {400, 300});
    SelectPage(1);
    form->EditPanel->MarkInstrument(display);
    Viewer viewer;
    ASSERT_TRUE(viewer.Open(share->Port(), QStringLiteral("/ws")));
    ASSERT_TRUE(viewer.WaitForBinary(1));
    share->Tick(); // the canvas as it is now, marked
    // A second viewer, because its first message is sure to come after the tick above, when the
    // instrument was already marked.
    Viewer late;
    ASSERT_TRUE(late.Open(share->Port(), QStringLiteral("/ws")));
    ASSERT_TRUE(late.WaitForBinary(1));
    const QImage shown = picture(late.Binary.front());
    const QImage window = RenderDashboard(*form).convertToFormat(QImage::Format_ARGB32);
    // The marking ring lies around the instrument; the browser has the canvas there.
    const QPoint ring(display->x() - 2, display->y() + display->height() / 2);
    // Same height as the ring point but 18 pixels further left: with the display at x 400 the two
    // lie at 398 and 380.
    const QPoint free(display->x() - 20, display->y() + display->height() / 2);
    // The test's own precondition: if the window drew no ring, the comparison below would hold
    // without proving a thing.
    ASSERT_NE(window.pixel(ring), window.pixel(free)) << "the window shows the ring";
    EXPECT_EQ(shown.pixel(ring), shown.pixel(free));
    // The instrument as it draws itself, without the edit panel over it.
    EXPECT_EQ(shown.copy(display->geometry()),
              display->grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(WebShareTest, AClickWithTheControlKeySendsWhatTheWindowSendsAndAViewerSendsNothing) {
    auto* button = add<TGXButton>(kPushButton, "#5", {300, 200});
    auto* bar = add<TGXSwitch>(kSwitchBar, "#6", {300, 300});
    auto* text = add<TGXStringSend>(kStringSend, "#7", {300, 400});
    connect();
    // An instrument's geometry is relative to the canvas, and clicks are given in the same
    // coordinates.
    const QPoint centre = button->geometry().center();

    Viewer reader;
    ASSERT_TRUE(reader.Open(share->Port(), QStringLiteral("/ws")));
    reader.Socket.sendTextMessage(
        QStringLiteral("{\"click\":[%1,%2]}").arg(centre.x()).arg(centre.y()));
    // The refusal shows that the click has been dealt with, so the marker sent next cannot
    // overtake it.
    ASSERT_TRUE(reader.WaitForText(QStringLiteral("refused")));
    // Silence cannot be received, so a marker is sent afterwards: had the click sent a command,
    // next() would return that one first.
    Terminal().Send("#999SMarke;");
    EXPECT_EQ(next(), "#999SMarke;");

    Viewer controller;
    ASSERT_TRUE(controller.Open(share->Port(),
                                QStringLiteral("/ws?key=") + QString::fromLatin1(kTestControlKey)));
    controller.Socket.sendTextMessage(
        QStringLiteral("{\"click\":[%1,%2]}").arg(centre.x()).arg(centre.y()));
    EXPECT_EQ(next(), "#5F1;");
    // The second switch of the bar, as a click on it in the window.
    const QRect second = bar->Switch(1)->geometry().translated(bar->pos());
    // The switch's geometry is relative to the bar, hence the shift: a switch at 60, 0 in the bar
    // at 300, 300 lies at 360, 300 on the canvas.
    controller.Socket.sendTextMessage(
        QStringLiteral("{\"click\":[%1,%2]}").arg(second.center().x()).arg(second.center().y()));
    EXPECT_EQ(next(), "#6F1;");
    // The window's own switch has to follow as well, not just the command to the device.
    EXPECT_TRUE(bar->Switch(1)->Pressed());
    controller.Socket.sendTextMessage(QStringLiteral("{\"click\":[%1,%2],\"text\":\"Hallo\"}")
                                          .arg(text->geometry().center().x())
                                          .arg(text->geometry().center().y()));
    EXPECT_EQ(next(), "#7SHallo;");
    // On a display, or on the empty canvas, a click does nothing.
    controller.Socket.sendTextMessage(QStringLiteral("{\"click\":[1,1]}"));
    Terminal().Send("#999SMarke;");
    EXPECT_EQ(next(), "#999SMarke;");
}

TEST_F(WebShareTest, TheStreamTellsTheChannelsThatChangedAndTheApiAllOfThem) {
    add<TGXNumericDisp>(kNumericDisplay, "#1", {400, 300})->SetDenom("Druck");
    add<TGXNumericDisp>(kNumericDisplay, "#2", {400, 100})->SetDenom("");
    connect();
    Viewer stream;
    ASSERT_TRUE(stream.Open(share->Port(), QStringLiteral("/api/stream")));
    EXPECT_EQ(share->Viewers(), 0) << "a stream is no page viewer";
    // A tick has seen the channels in use (the sample dashboard's among them).
    ASSERT_TRUE(WaitUntil(
        [&] { return Get(share->Port(), "/api/channels").Body.contains("\"channel\":2,"); }));
    // The cast relies on the first port being the UDP one.
    const auto localPort = static_cast<quint16>(
        std::stoi(static_cast<TUDPPort*>(context->Ports.Ports().front())->LocalPort()));
    // The device writes a decimal comma; the stream, the API and the metrics write a point.
    peer.writeDatagram("#1F42,5;", QHostAddress::LocalHost, localPort);
    ASSERT_TRUE(stream.WaitForText(QStringLiteral("\"value\":42.5")))
        << stream.Text.join(' ').toStdString() << " / "
        << Get(share->Port(), "/api/channels").Body.constData();
    const QJsonArray changed = QJsonDocument::fromJson(stream.Text.back().toUtf8()).array();
    // Channel 2 is known by now but got no value, so it must not be in the message.
    ASSERT_EQ(changed.size(), 1) << stream.Text.back().toStdString();
    EXPECT_EQ(changed[0][QStringLiteral("channel")].toInt(), 1);
    EXPECT_EQ(changed[0][QStringLiteral("kind")].toString(), QStringLiteral("number"));
    EXPECT_TRUE(
        QDateTime::fromString(changed[0][QStringLiteral("time")].toString(), Qt::ISODateWithMs)
            .isValid());

    // Picked by channel number, as the order of the entries is not relied on.
    QJsonObject first;
    QJsonObject second;
    for (const QJsonValue& entry :
         QJsonDocument::fromJson(Get(share->Port(), "/api/channels").Body).array()) {
        if (entry[QStringLiteral("channel")].toInt() == 1)
            first = entry.toObject();
        if (entry[QStringLiteral("channel")].toInt() == 2)
            second = entry.toObject();
    }
    EXPECT_EQ(first.value(QStringLiteral("value")).toDouble(), 42.5);
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("Druck"));
    EXPECT_FALSE(second.contains(QStringLiteral("name"))) << "no caption, no name";
    EXPECT_FALSE(first.value(QStringLiteral("time")).isNull());
    // Wants an explicit null. Had channel 2 not been found, the value would be undefined, which is
    // not null, so this also backs the check for the missing name above.
    EXPECT_TRUE(second.value(QStringLiteral("time")).isNull()) << "no value came on channel 2";
    const QByteArray metrics = Get(share->Port(), "/metrics").Body;
    // The line break belongs to the comparison: it pins the end of the number, so 42.51 would not
    // pass.
    EXPECT_TRUE(metrics.contains("gaugix_channel_value{channel=\"1\"} 42.5\n"))
        << metrics.constData();
    EXPECT_TRUE(metrics.contains("gaugix_connected 1\n"));
}

TEST_F(WebShareTest, WhileTheCanvasIsEditedClicksFromTheBrowserAreDropped) {
    auto* button = add<TGXButton>(kPushButton, "#5", {300, 200});
    connect();
    // Set after connect(), so that no page change follows it.
    context->Element.EditPanel->SetEditMode(true);
    WebCommand command;
    command.X = button->geometry().center().x();
    command.Y = button->geometry().center().y();
    // Handed over directly, without a socket, so the command has been applied before the marker is
    // sent. The same click sends "#5F1;" in the test above, which leaves edit mode as the reason
    // for silence.
    share->Apply(command);
    Terminal().Send("#999SMarke;");
    EXPECT_EQ(next(), "#999SMarke;");
}

} // namespace
} // namespace gaugix::testing
