// The page in a real browser (Debian's headless Chromium): it shows the canvas
// pixel for pixel as the window draws it, with the project's name and the devices'
// state, says when it lost the program and comes back by itself, and a click on a
// push button in the browser reaches the device only with the control key. The
// page speaks the program's language.
#include "browser_fixture.h"
#include "english_interface.h"

#include "instruments/displays/numeric_display.h"
#include "instruments/inputs/push_button.h"
#include "instruments/inputs/string_send.h"
#include "instruments/instrument_kinds.h"
#include "main_window_fixture.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/dashboard_image.h"
#include "web/web_share.h"

#include <QJsonObject>
#include <QPushButton>

#include <memory>

namespace gaugix::testing {
namespace {

TEST_F(BrowserTest, ShowsTheValueAsTheWindowDrawsItAndComesBackAfterALoss) {
    auto* display =
        static_cast<TGXNumericDisp*>(CreateInstrument(kNumericDisplay, context->Element));
    display->SetSource("#1");
    display->move(300, 200);
    connect();
    peer.writeDatagram("#1F42;", QHostAddress::LocalHost,
                       static_cast<quint16>(std::stoi(
                           static_cast<TUDPPort*>(context->Ports.Ports().front())->LocalPort())));
    ASSERT_TRUE(WaitUntil([&] { return display->Value() == 42.0; }));

    browser.Open(page());
    ASSERT_TRUE(
        WaitUntil([&] { return text("devices") == QStringLiteral("Geräte verbunden"); }, 8000));
    EXPECT_EQ(text("project"), QStringLiteral("labor.gaux"));
    EXPECT_EQ(text("mode"), QStringLiteral("Nur Ansicht"));
    // The display in the browser, pixel for pixel as the window draws it.
    QImage window;
    QImage shown;
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = RenderDashboard(*form).convertToFormat(QImage::Format_RGB32);
            shown = browserCanvas();
            return shown.size() == window.size() &&
                   shown.copy(display->geometry()) == window.copy(display->geometry());
        },
        8000))
        << "browser " << shown.width() << "x" << shown.height() << ", window " << window.width()
        << "x" << window.height();
    EXPECT_EQ(shown, window);

    // The program goes: the page says so; it comes back: the page connects again.
    const quint16 port = share->Port();
    share->Stop();
    ASSERT_TRUE(WaitUntil(
        [&] {
            return browser.Run(QStringLiteral("return document.getElementById('lost').hidden;"))
                       .toBool() == false;
        },
        5000));
    options.Port = port;
    ASSERT_EQ(share->Start(options), QString());
    EXPECT_TRUE(WaitUntil(
        [&] {
            return browser.Run(QStringLiteral("return document.getElementById('lost').hidden;"))
                .toBool();
        },
        8000));
}

TEST_F(BrowserTest, AClickOnAPushButtonReachesTheDeviceOnlyWithTheControlKey) {
    auto* button = static_cast<TGXButton*>(CreateInstrument(kPushButton, context->Element));
    button->SetSource("#5");
    button->move(200, 150);
    connect();
    const QPoint centre = button->geometry().center();

    browser.Open(page());
    ASSERT_TRUE(WaitUntil([&] { return text("mode") == QStringLiteral("Nur Ansicht"); }, 8000));
    QPoint at = viewportPoint(centre);
    browser.ClickAt(at.x(), at.y());
    WaitUntil([] { return false; }, 500);
    Terminal().Send("#999SMarke;");
    EXPECT_EQ(next(), "#999SMarke;");

    browser.Open(page(kTestControlKey));
    ASSERT_TRUE(
        WaitUntil([&] { return text("mode") == QStringLiteral("Bedienen erlaubt"); }, 8000));
    at = viewportPoint(centre);
    browser.ClickAt(at.x(), at.y());
    EXPECT_EQ(next(), "#5F1;");
}

// A string send asks for its text in a field at its place, as the window's box does:
// Escape drops it, Enter sends it.
TEST_F(BrowserTest, AStringSendTakesItsTextInAFieldAtItsPlace) {
    auto* send = static_cast<TGXStringSend*>(CreateInstrument(kStringSend, context->Element));
    send->SetSource("#7");
    send->move(200, 150);
    connect();
    const QPoint centre = send->geometry().center();
    browser.Open(page(kTestControlKey));
    ASSERT_TRUE(
        WaitUntil([&] { return text("mode") == QStringLiteral("Bedienen erlaubt"); }, 8000));
    const QPoint at = viewportPoint(centre);
    auto fieldShown = [&] {
        return !browser.Run(QStringLiteral("return document.getElementById('text').hidden;"))
                    .toBool();
    };

    browser.ClickAt(at.x(), at.y());
    ASSERT_TRUE(WaitUntil(fieldShown, 3000));
    // The field lies over the instrument.
    const QJsonObject box =
        browser
            .Run(QStringLiteral("const r = document.getElementById('text')"
                                ".getBoundingClientRect();"
                                "return {x: r.left, y: r.top, w: r.width, h: r.height};"))
            .toObject();
    EXPECT_TRUE(
        QRectF(box.value(QStringLiteral("x")).toDouble(), box.value(QStringLiteral("y")).toDouble(),
               box.value(QStringLiteral("w")).toDouble(), box.value(QStringLiteral("h")).toDouble())
            .contains(at));
    browser.Type(QStringLiteral("Weg\uE00C"));
    EXPECT_TRUE(WaitUntil([&] { return !fieldShown(); }, 3000));

    browser.ClickAt(at.x(), at.y());
    ASSERT_TRUE(WaitUntil(fieldShown, 3000));
    browser.Type(QStringLiteral("Hallo\uE007"));
    // Only the text sent with Enter reaches the device.
    EXPECT_EQ(next(), "#7SHallo;");
    EXPECT_FALSE(fieldShown());
}

class EnglishBrowserTest : public BrowserTest {
protected:
    void SetUp() override {
        english = std::make_unique<EnglishInterface>();
        ASSERT_TRUE(english->Installed()) << "the catalogue is not in the resources";
        BrowserTest::SetUp();
    }
    void TearDown() override {
        BrowserTest::TearDown();
        english.reset();
    }

    std::unique_ptr<EnglishInterface> english;
};

TEST_F(EnglishBrowserTest, ThePageShowsTheProgramsEnglish) {
    browser.Open(page());
    ASSERT_TRUE(WaitUntil([&] { return text("mode") == QStringLiteral("View only"); }, 8000))
        << text("mode").toStdString();
    EXPECT_EQ(text("devices"), QStringLiteral("Devices not connected"));
    EXPECT_EQ(text("lost"), QStringLiteral("Connection to Gaugix lost. Trying again …"));
    EXPECT_EQ(browser.Run(QStringLiteral("return document.documentElement.lang;")).toString(),
              QStringLiteral("en"));
    connect();
    EXPECT_TRUE(
        WaitUntil([&] { return text("devices") == QStringLiteral("Devices connected"); }, 8000));
}

} // namespace
} // namespace gaugix::testing
