// What the window shows once a project is open, through "Öffnen" and as `gaugix FILE`
// opens it: the instruments are built on a hidden canvas and shown once, so every
// one of them must be visible and drawn, under its edit overlay, with nothing marked,
// the property panel closed, the canvas fitted to them and the edit page in front.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "elements/mark_frame.h"
#include "instruments/instrument_kinds.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/sheet_select.h"
#include "ui/widgets/icon_button.h"

#include <QFile>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

#include <string>

namespace gaugix::testing {
namespace {

struct Placed {
    int kind;
    QRect bounds;
};

// Two instruments in view and one far beyond the window.
const Placed kPlaced[] = {
    {kNumericDisplay, QRect(20, 20, 200, 50)},
    {kRemoteLabel, QRect(260, 100, 200, 40)},
    {kNumericDisplay, QRect(1500, 1200, 120, 40)},
};

QByteArray projectText() {
    QByteArray text;
    int number = 0;
    for (const Placed& placed : kPlaced) {
        const QRect& r = placed.bounds;
        text += placed.kind == kNumericDisplay ? "GXNUMERICDISP\r\n" : "GXREMOTELABEL\r\n";
        text += "denom \"Anzeige " + QByteArray::number(++number) + "\"\r\n";
        text += "source \"#" + QByteArray::number(number) + "\"\r\n";
        text +=
            "position x=" + QByteArray::number(r.x()) + " y=" + QByteArray::number(r.y()) + "\r\n";
        text += "size x=" + QByteArray::number(r.width()) + " y=" + QByteArray::number(r.height()) +
                "\r\n";
    }
    return text;
}

class OpenShownTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("projekt.gaux");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(projectText());
    }

    QWidget* canvas() { return form->RunSheet->Canvas(); }
    TEditPanel* panel() { return form->EditPanel; }
    QPoint inWindow(QPoint canvasPoint) { return canvas()->mapTo(form.get(), canvasPoint); }
    void clickOn(const TGXElement* element) {
        const QPoint at = inWindow(element->geometry().center());
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
    }
    bool propertiesShow(const TGXElement* element) {
        return form->PanelProperties->isVisible() && TPropertyEditor::CurrentElement() == element;
    }
    int visibleMarkFrames() {
        int count = 0;
        // MarkFrame has no meta-object of its own, so findChildren cannot tell it.
        for (const QWidget* child : canvas()->findChildren<QWidget*>())
            count += dynamic_cast<const MarkFrame*>(child) != nullptr && child->isVisible();
        return count;
    }
    // Marks the sample's first instrument and shows its properties, on the run page,
    // so opening has a marked instrument, an open panel and another page to undo.
    void markSomethingBefore() {
        ASSERT_FALSE(Elements().empty());
        TGXElement* first = Elements().front();
        clickOn(first);
        ASSERT_TRUE(panel()->IsMarked(first));
        ASSERT_TRUE(propertiesShow(first));
        SelectPage(TSheetSelect::PageRun);
    }

    QTemporaryDir dir;
    QString file;

public:
    void openThroughDialog(const QString& path) {
        openAnswer = path;
        QTest::mouseClick(form->IconButton2, Qt::LeftButton, {}, QPoint(14, 14));
    }
    // As `gaugix FILE` does.
    void openAsCommandLine(const QString& path) { form->FileHandling->OpenProjectFile(path); }
};

// Counts the repaint requests Qt hands to widgets on the canvas that lie wholly
// outside the part of it in view.
class UnseenRepaintCounter : public QObject {
public:
    explicit UnseenRepaintCounter(QScrollArea& scrollBox) : m_scrollBox(scrollBox) {
        qApp->installEventFilter(this);
    }
    ~UnseenRepaintCounter() override { qApp->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        QWidget* canvas = m_scrollBox.widget();
        if (event->type() != QEvent::UpdateLater || !receiver->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        if (!canvas->isAncestorOf(widget))
            return false;
        const QRect inView(-canvas->pos(), m_scrollBox.viewport()->size());
        if (!QRect(widget->mapTo(canvas, QPoint(0, 0)), widget->size()).intersects(inView))
            ++Count;
        return false;
    }

private:
    QScrollArea& m_scrollBox;
};

// Counts the palette changes reaching shown widgets on the canvas: each makes its
// widget ask for a repaint of its own.
class ShownPaletteChangeCounter : public QObject {
public:
    explicit ShownPaletteChangeCounter(QWidget& canvas) : m_canvas(canvas) {
        qApp->installEventFilter(this);
    }
    ~ShownPaletteChangeCounter() override { qApp->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && receiver->isWidgetType() &&
            m_canvas.isAncestorOf(static_cast<QWidget*>(receiver)) &&
            static_cast<QWidget*>(receiver)->isVisible())
            ++Count;
        return false;
    }

private:
    QWidget& m_canvas;
};

struct OpenWay {
    const char* name;
    void (OpenShownTest::*open)(const QString&);
};

class OpenWays : public OpenShownTest, public ::testing::WithParamInterface<OpenWay> {};

TEST_P(OpenWays, EveryInstrumentIsShownAndDrawnUnderItsOverlayWithNothingMarked) {
    markSomethingBefore();
    (this->*GetParam().open)(file);
    QApplication::processEvents(); // the canvas fit and the first paint

    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Page(), TSheetSelect::PageEdit);
    EXPECT_TRUE(canvas()->isVisible());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(panel()->Marked().empty());
    EXPECT_EQ(visibleMarkFrames(), 0);
    EXPECT_FALSE(form->PanelProperties->isVisible());
    ASSERT_EQ(Elements().size(), std::size(kPlaced));
    ASSERT_EQ(panel()->Overlays().size(), std::size(kPlaced));

    // The canvas reaches the instrument beyond the window.
    const QRect far = kPlaced[2].bounds;
    EXPECT_GE(canvas()->width(), far.right() + 1);
    EXPECT_GE(canvas()->height(), far.bottom() + 1);

    const QImage shown = canvas()->grab().toImage();
    const QRgb canvasColor = shown.pixel(canvas()->width() - 1, 0);
    for (std::size_t i = 0; i < std::size(kPlaced); ++i) {
        TGXElement* element = Elements()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(element->Kind, kPlaced[i].kind);
        EXPECT_EQ(element->geometry(), kPlaced[i].bounds);
        EXPECT_TRUE(element->isVisible());
        ASSERT_NE(element->EditComp, nullptr);
        EXPECT_TRUE(element->EditComp->isVisible());
        EXPECT_EQ(element->EditComp->geometry(), element->geometry());
        // Something of the instrument is drawn inside its bounds.
        int drawn = 0;
        const QRect r = kPlaced[i].bounds;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                drawn += shown.pixel(x, y) != canvasColor ? 1 : 0;
        EXPECT_GT(drawn, r.width()) << "pixels unlike the canvas";
    }

    // The edit layer is above every instrument: a click marks one and shows its
    // properties.
    TGXElement* label = Elements()[1];
    clickOn(label);
    EXPECT_TRUE(panel()->IsMarked(label));
    EXPECT_EQ(panel()->Marked().size(), 1u);
    EXPECT_EQ(visibleMarkFrames(), 1);
    EXPECT_TRUE(propertiesShow(label));
}

// What the window shows on screen (its backing store) in the canvas rectangle
// `area`, against the canvas drawn afresh.
void expectOnScreenAsDrawn(QWidget& form, QWidget& canvas, const QRect& area) {
    const QImage screen = form.screen()->grabWindow(form.winId()).toImage();
    const QImage drawn = canvas.grab(area).toImage();
    const QPoint origin = canvas.mapTo(&form, area.topLeft());
    int differing = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            differing += screen.pixel(origin.x() + x, origin.y() + y) != drawn.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels on screen unlike the instrument drawn afresh";
}

// The canvas is shown so that only what is in view asks to be repainted (Qt compares
// every widget asking with all its siblings, which for thousands of instruments
// took seconds), also when opened from the run page; what is in view and what
// scrolls into view later are on screen as drawn.
TEST_P(OpenWays, OnlyWhatIsInViewAsksForARepaintYetScrollingShowsTheRest) {
    markSomethingBefore();
    UnseenRepaintCounter counter(*form->RunSheet->ScrollBox());
    ShownPaletteChangeCounter paletteChanges(*canvas()); // the edit page's colour
    (this->*GetParam().open)(file);
    QApplication::processEvents();

    ASSERT_EQ(Elements().size(), std::size(kPlaced));
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(paletteChanges.Count, 0);
    const QRect near = kPlaced[0].bounds;
    expectOnScreenAsDrawn(*form, *canvas(), near.adjusted(-4, -4, 4, 4));

    const QRect far = kPlaced[2].bounds;
    form->RunSheet->Reveal(far);
    QApplication::processEvents();
    expectOnScreenAsDrawn(*form, *canvas(), far.adjusted(-4, -4, 0, 0)); // the canvas ends there
}

// Coming back to the instruments from another page shows the canvas or the edit
// panel with all their widgets again, the same way.
TEST_F(OpenShownTest, PageSwitchesAskNoRepaintOfWhatIsOutOfView) {
    openAsCommandLine(file);
    QApplication::processEvents();
    ASSERT_EQ(Elements().size(), std::size(kPlaced));
    UnseenRepaintCounter counter(*form->RunSheet->ScrollBox());
    const QRect near = kPlaced[0].bounds.adjusted(-4, -4, 4, 4);
    for (int page : {TSheetSelect::PageRun, TSheetSelect::PageConsole, TSheetSelect::PageEdit,
                     TSheetSelect::PageInterface, TSheetSelect::PageRun, TSheetSelect::PageEdit}) {
        SCOPED_TRACE(page);
        SelectPage(page);
        QApplication::processEvents();
        if (page == TSheetSelect::PageRun || page == TSheetSelect::PageEdit)
            expectOnScreenAsDrawn(*form, *canvas(), near);
    }
    EXPECT_EQ(counter.Count, 0);
}

TEST_P(OpenWays, AFileThatCannotBeReadLeavesAnEmptyVisibleCanvas) {
    markSomethingBefore();
    (this->*GetParam().open)(dir.filePath("fehlt.gaux"));
    QApplication::processEvents();

    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(panel()->Overlays().empty());
    EXPECT_TRUE(canvas()->isVisible());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(visibleMarkFrames(), 0);
    EXPECT_FALSE(form->PanelProperties->isVisible());
    EXPECT_EQ(Page(), TSheetSelect::PageEdit);
}

INSTANTIATE_TEST_SUITE_P(
    OpenShown, OpenWays,
    ::testing::Values(OpenWay{"Oeffnen", &OpenShownTest::openThroughDialog},
                      OpenWay{"CommandLine", &OpenShownTest::openAsCommandLine}),
    [](const ::testing::TestParamInfo<OpenWay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gaugix::testing
