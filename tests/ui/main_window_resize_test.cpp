// Resizing by mouse and keys through the main window: the eight handles of a single
// marked instrument with their cursors, every kind dragged by a handle onto the
// 10-pixel grid (Alt: exactly), the kinds' own size rules while dragging, Shift+
// arrow keys, one undo step per drag and per held key, and no handles with several
// marked.
#include "main_window_fixture.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "elements/element_resize.h"
#include "elements/mark_frame.h"
#include "elements/resize_handles.h"
#include "instruments/charts/chart_panel.h"
#include "instruments/charts/multi_time_chart.h"
#include "instruments/inputs/switch_bar.h"
#include "instruments/inputs/switch_face.h"
#include "instruments/pictures/picture_display.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QChartView>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace gaugix::testing {
namespace {

// A handle is named by the edges it moves. A corner joins two edge flags, so one int can stand for
// any of the eight handles in the tables and in Handle().
constexpr int kTopLeft = kLeftEdge | kTopEdge;
constexpr int kTopRight = kRightEdge | kTopEdge;
constexpr int kBottomLeft = kLeftEdge | kBottomEdge;
constexpr int kBottomRight = kRightEdge | kBottomEdge;

// Starts each test with an empty canvas in edit mode and an empty undo history. The helpers build
// a gesture in layers: dragHandle() finds the handle's centre, drag() does press, walk and
// release, and inWindow() turns canvas points into window points. Points and rectangles in the
// tests are in canvas coordinates.
class ResizeTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The tests rely on the fixture's window already being in edit mode; nothing here switches
        // it on.
        ASSERT_TRUE(form->EditPanel->EditMode());
        // The loop runs over a copy, because Destroy() takes the element out of the list that
        // Elements() reports.
        const std::vector<TGXElement*> all = Elements();
        for (TGXElement* element : all)
            element->Destroy();
        // Steps left over from emptying the canvas would otherwise count in the tests that compare
        // the stack's count with fixed numbers.
        form->Undo->Clear();
    }

    QWidget* canvas() { return form->RunSheet->Canvas(); }
    TEditPanel* panel() { return form->EditPanel; }
    const ResizeHandles& handles() { return panel()->Handles(); }
    QUndoStack& undoStack() { return form->Undo->Stack(); }

    // Clicks the kind's tool button, then moves the new instrument to the wanted bounds through
    // its checked setters. The new instrument is the last one in Elements().
    TGXElement* add(int kind, QRect bounds) {
        // Kinds count from 1, the buttons from 0.
        form->Tools->AddButtons[kind - 1]->click();
        TGXElement* element = Elements().back();
        element->SetLeftChecked(bounds.x());
        element->SetTopChecked(bounds.y());
        element->SetWidthChecked(bounds.width());
        element->SetHeightChecked(bounds.height());
        // Queued work has to run before the history is emptied; an undo checkpoint arriving after
        // Clear() would show up as a step of the test.
        QApplication::processEvents();
        form->Undo->Clear();
        return element;
    }

    // The mouse events go to the native window and not to a chosen widget, so Qt itself finds what
    // lies under the point: handle, overlay or canvas. A handle that is covered or misplaced
    // therefore makes a test fail.
    QPoint inWindow(QPoint canvasPoint) { return canvas()->mapTo(form.get(), canvasPoint); }
    void press(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, modifiers, inWindow(at));
    }
    void release(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, modifiers, inWindow(at));
        QApplication::processEvents(); // the undo checkpoint runs after the gesture
    }
    // Steps of at most 4 pixels, as a hand moves.
    void walk(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        // The last move lands exactly on the target, also when the distance is no multiple of 4:
        // 33 across is walked as eight steps of 4 and one of 1. An axis that has arrived stands
        // still while the other goes on. With equal points no move is sent.
        QPoint at = from;
        while (at != to) {
            const QPoint rest = to - at;
            at += QPoint(std::clamp(rest.x(), -4, 4), std::clamp(rest.y(), -4, 4));
            // The modifiers travel with every move, as a held Alt key does.
            QTest::mouseEvent(QTest::MouseMove, form->windowHandle(), Qt::NoButton, modifiers,
                              inWindow(at));
        }
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        press(from, modifiers);
        walk(from, to, modifiers);
        release(to, modifiers);
    }
    QPoint handleCentre(int edges) {
        // The edges must be one of the eight combinations, since the result is used without a null
        // check.
        const ResizeHandle* handle = handles().Handle(edges);
        return handle->geometry().center();
    }
    void dragHandle(int edges, QPoint delta, Qt::KeyboardModifiers modifiers = {}) {
        // The centre is read once before the press, because the handle travels with the edge
        // during the drag. The grab point is 2 pixels outside the instrument, yet the edge moves
        // by the delta itself: a right edge at 300 dragged by 33 aims at 333.
        const QPoint from = handleCentre(edges);
        drag(from, from + delta, modifiers);
    }
    // A click without Ctrl replaces the marking, while the tests add a second instrument with
    // Ctrl. The instrument's centre must lie in the visible part of the canvas.
    void markAlone(TGXElement* element) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          inWindow(element->geometry().center()));
        QApplication::processEvents();
    }
    void key(int code, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(canvas(), static_cast<Qt::Key>(code), modifiers);
        QApplication::processEvents();
    }
    // Not the opposite of handlesHidden(): with some handles visible and others not, both are
    // false. That is why the tests ask for the one they mean instead of negating the other.
    bool handlesShown() {
        return std::all_of(handles().Handles().begin(), handles().Handles().end(),
                           [](const ResizeHandle* h) { return h->isVisible(); });
    }
    bool handlesHidden() {
        return std::none_of(handles().Handles().begin(), handles().Handles().end(),
                            [](const ResizeHandle* h) { return h->isVisible(); });
    }
    // What the user sees: the overlay on the instrument and the ring around both.
    void expectShownAt(TGXElement* element, const QRect& bounds) {
        // Instrument, edit overlay and ring are separate widgets that have to follow each resize
        // together; checking the instrument alone would miss an overlay or ring left at the old
        // place.
        EXPECT_EQ(element->geometry(), bounds);
        EXPECT_EQ(element->EditComp->geometry(), bounds);
        const QRect ring = bounds.adjusted(-MarkFrame::kRing, -MarkFrame::kRing, MarkFrame::kRing,
                                           MarkFrame::kRing);
        // Hidden frames are passed over, so it is enough that one visible frame fits the ring
        // exactly.
        const auto frames = canvas()->findChildren<MarkFrame*>(Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const MarkFrame* frame) {
            return frame->isVisible() && frame->geometry() == ring;
        })) << "no ring around the instrument";
    }
    QString makePicture(const QString& name, QSize size) {
        // Only the pixel size matters to the tests, as the picture's size rules work with its
        // proportions. QImage picks the file format from the suffix of the name.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }

    // Removes itself and the pictures in it when the fixture object is destroyed, which is after
    // the test body has ended.
    QTemporaryDir dir;
};

TEST_F(ResizeTest, EveryKindResizesByEachHandleOntoTheGrid) {
    struct Case {
        int Kind;
        QRect Start;
        int Handle;
        QPoint Drag;
        QRect Expected;
    };
    // The dragged edge goes to the nearest multiple of 10 and the opposite edge stays. First row:
    // the right edge 300 + 33 = 333 becomes 330, so the width is 230; the bottom edge 140 + 47 =
    // 187 becomes 190, so the height is 90. A tie goes up: the recorder's right edge 200 + 45 =
    // 245 becomes 250. It is the edge that snaps, not the size, so the picture at 105 ends at 260
    // with a width of 155.
    const Case cases[] = {
        {kAnalogDisplay, {100, 100, 200, 40}, kBottomRight, {33, 47}, {100, 100, 230, 90}},
        {kNumericDisplay, {100, 100, 200, 50}, kLeftEdge, {-27, 0}, {70, 100, 230, 50}},
        {kTimeChart, {100, 100, 300, 200}, kTopEdge, {0, -24}, {100, 80, 300, 220}},
        {kMultiTimeChart, {100, 100, 300, 200}, kTopLeft, {46, 38}, {150, 140, 250, 160}},
        {kRemoteLabel, {100, 100, 200, 50}, kRightEdge, {-88, 0}, {100, 100, 110, 50}},
        {kStringSend, {100, 100, 200, 50}, kBottomEdge, {0, 61}, {100, 100, 200, 110}},
        {kSwitchBar, {100, 100, 120, 50}, kTopRight, {52, -33}, {100, 70, 170, 80}},
        {kPushButton, {100, 100, 100, 50}, kBottomLeft, {-20, 22}, {80, 100, 120, 70}},
        {kLed, {100, 100, 50, 50}, kBottomRight, {14, 16}, {100, 100, 60, 70}},
        {kFileRecorder, {100, 100, 100, 40}, kRightEdge, {45, 0}, {100, 100, 150, 40}},
        // Off the grid: the moved edge lands on it, the other edges stay.
        {kPicture, {105, 103, 200, 200}, kBottomRight, {-41, 18}, {105, 103, 155, 217}},
        {kNumericDisplay, {103, 107, 200, 50}, kTopLeft, {-8, -8}, {100, 100, 203, 57}},
    };
    for (const Case& c : cases) {
        TGXElement* element = add(c.Kind, c.Start);
        markAlone(element);
        ASSERT_TRUE(handlesShown()) << c.Kind;
        dragHandle(c.Handle, c.Drag);
        SCOPED_TRACE(::testing::Message() << "kind " << c.Kind << " handle " << c.Handle);
        expectShownAt(element, c.Expected);
        // QRect::bottomRight() is the last pixel inside, one less than position plus size, so
        // adding 2 gives the ring's middle line.
        EXPECT_EQ(handles().Handle(kBottomRight)->geometry().center(),
                  c.Expected.bottomRight() + QPoint(2, 2));
        // Removed before the next row, whose instrument is placed over nearly the same spot and
        // must receive the clicks.
        element->Destroy();
    }
}

TEST_F(ResizeTest, HandlesSitOnTheRingWithTheCursorOfTheirDirection) {
    TGXElement* element = add(kNumericDisplay, {100, 100, 200, 50});
    EXPECT_FALSE(handlesHidden()); // a new instrument comes marked alone
    panel()->UnmarkAll();
    QApplication::processEvents();
    EXPECT_TRUE(handlesHidden()); // nothing marked
    markAlone(element);
    struct Case {
        int Handle;
        QPoint Centre; // the ring's middle line is 2 pixels outside the instrument
        Qt::CursorShape Cursor;
    };
    // The far sides count from the last pixel: 100 + 200 - 1 + 2 = 301 across and 100 + 50 - 1 + 2
    // = 151 down. The handles in the middle of a side sit at half the instrument's size, 100 + 100
    // = 200 and 100 + 25 = 125. Opposite handles share a cursor, as they pull along the same line.
    const Case cases[] = {
        {kTopLeft, {98, 98}, Qt::SizeFDiagCursor},
        {kTopEdge, {200, 98}, Qt::SizeVerCursor},
        {kTopRight, {301, 98}, Qt::SizeBDiagCursor},
        {kRightEdge, {301, 125}, Qt::SizeHorCursor},
        {kBottomRight, {301, 151}, Qt::SizeFDiagCursor},
        {kBottomEdge, {200, 151}, Qt::SizeVerCursor},
        {kBottomLeft, {98, 151}, Qt::SizeBDiagCursor},
        {kLeftEdge, {98, 125}, Qt::SizeHorCursor},
    };
    form->TabBar->setFocus(); // no focus frame on the canvas
    // The grab draws the canvas with its child widgets, so the handles are in the image. Canvas
    // points can be used as pixel positions as long as the device pixel ratio is 1.
    const QImage image = canvas()->grab().toImage();
    for (const Case& c : cases) {
        const ResizeHandle* handle = handles().Handle(c.Handle);
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(handle->isVisible());
        EXPECT_EQ(handle->geometry().center(), c.Centre) << c.Handle;
        EXPECT_EQ(handle->cursor().shape(), c.Cursor) << c.Handle;
        // Drawn: a square in the ring's colour with a darker border.
        EXPECT_EQ(image.pixelColor(c.Centre), ToQColor(MarkFrame::kColor)) << c.Handle;
        EXPECT_EQ(image.pixelColor(c.Centre + QPoint(3, 3)), ToQColor(ResizeHandle::kBorderColor))
            << c.Handle;
    }
}

TEST_F(ResizeTest, AltDragsExactlyAndNoDragShrinksBelowTheFrameAndOneGridStep) {
    struct Case {
        int Handle;
        QPoint Drag;
        Qt::KeyboardModifiers Modifiers;
        QRect Expected;
    };
    // A numeric display at 250,150, 200 x 50 with frame width 6: at least 22 x 22.
    const Case cases[] = {
        {kBottomRight, {33, 17}, Qt::AltModifier, {250, 150, 233, 67}},
        {kTopLeft, {-13, 9}, Qt::AltModifier, {237, 159, 213, 41}},
        {kRightEdge, {-400, 0}, {}, {250, 150, 22, 50}},
        {kLeftEdge, {290, 0}, {}, {428, 150, 22, 50}},
        {kTopEdge, {0, 90}, Qt::AltModifier, {250, 178, 200, 22}},
        {kBottomEdge, {0, -90}, {}, {250, 150, 200, 22}},
    };
    for (const Case& c : cases) {
        TGXElement* element = add(kNumericDisplay, {250, 150, 200, 50});
        markAlone(element);
        dragHandle(c.Handle, c.Drag, c.Modifiers);
        SCOPED_TRACE(::testing::Message() << "handle " << c.Handle);
        expectShownAt(element, c.Expected);
        element->Destroy();
    }
}

TEST_F(ResizeTest, APressOnAHandleBelowTheDragThresholdChangesNothing) {
    // The instrument lies off the grid on purpose: if the resize began, the right edge at 303 + 4
    // = 307 would jump to 310 and be noticed. Four pixels on both axes are too few, while the
    // switch bar test resizes with 8 along one axis.
    TGXElement* element = add(kRemoteLabel, {103, 104, 200, 50});
    markAlone(element);
    dragHandle(kBottomRight, {4, -4});
    expectShownAt(element, {103, 104, 200, 50});
    EXPECT_EQ(undoStack().count(), 0);
}

TEST_F(ResizeTest, ASizeTheKindRefusesIsNeverShown) {
    // Picture 400 x 100 with frame width 6: in fixed width the height is 12 + (W - 12) / 4.
    auto* picture = static_cast<TGXPicture*>(add(kPicture, {100, 100, 200, 200}));
    picture->SetPicFile(1, makePicture("wide.png", {400, 100}).toStdString());
    // 12 + (200 - 12) / 4 = 59: loading the picture has already fitted the height to the width.
    ASSERT_EQ(picture->size(), QSize(200, 59));
    form->Undo->Clear();
    markAlone(picture);

    // Dragging the bottom edge: the height is the picture's, during and after the drag.
    QPoint from = handleCentre(kBottomEdge);
    // Press and walk are separate from the release here, so that the bounds can be checked while
    // the button is still down. A height shown for a moment and taken back on release would fail
    // at the first check.
    press(from);
    walk(from, from + QPoint(0, 80));
    expectShownAt(picture, {100, 100, 200, 59});
    release(from + QPoint(0, 80));
    expectShownAt(picture, {100, 100, 200, 59});
    // A drag that ends with the old bounds leaves no undo step.
    EXPECT_EQ(undoStack().count(), 0);

    // The corner: the width snaps, the height follows it.
    dragHandle(kBottomRight, {98, 50});
    // The right edge 300 + 98 = 398 snaps to 400, which makes the width 300 and the height 12 + 72
    // = 84. The 50 pixels dragged downwards have no say.
    expectShownAt(picture, {100, 100, 300, 12 + 288 / 4});
    // Fixed height: the width follows the height; the left edge's drag is refused
    // and the right edge stays where it was.
    picture->SetViewMode(static_cast<int>(PictureViewMode::FixHeight));
    // Read after the mode change, so the check compares with what the new mode made of the size.
    const QRect fixed = picture->geometry();
    dragHandle(kLeftEdge, {-60, 0});
    expectShownAt(picture, fixed);
    // Natural size: no handle changes anything.
    picture->SetViewMode(static_cast<int>(PictureViewMode::Orig));
    // The picture's 400 x 100 plus the frame width of 6 on each side.
    ASSERT_EQ(picture->size(), QSize(412, 112));
    // The single edges are cast to int because a braced list in a range-based for needs one type
    // for its items, and the corners are ints.
    for (int edges : {kTopLeft, kBottomRight, int{kLeftEdge}, int{kBottomEdge}}) {
        dragHandle(edges, {-40, 30});
        expectShownAt(picture, {100, 100, 412, 112});
    }
}

TEST_F(ResizeTest, ADragBeyondTheLimitOf9000KeepsTheLastSizeTaken) {
    TGXElement* element = add(kRemoteLabel, {-8500, 100, 8980, 50}); // right edge at 480
    // markAlone() would not do here: the instrument's centre is near x = -4010, far outside the
    // window, so the click goes to a point in its visible right part.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, inWindow({400, 125}));
    // The walk passes the sizes one grid line at a time: at 496 the edge snaps to 500, which gives
    // the allowed width of 9000; from 508 on it would be 510 and a width of 9010, which is
    // refused. The last width taken stays, not the one from before the drag.
    dragHandle(kRightEdge, {48, 0});
    expectShownAt(element, {-8500, 100, 9000, 50});
}

TEST_F(ResizeTest, TheSwitchBarSplitsItsNewWidthWithTheRemainderGoingLeft) {
    auto* bar = static_cast<TGXSwitch*>(add(kSwitchBar, {100, 100, 120, 50}));
    bar->SetSwitchQty(3);
    markAlone(bar);
    dragHandle(kRightEdge, {-8, 0}); // 110 wide: 98 inside
    ASSERT_EQ(bar->width(), 110);
    // 98 divided by 3 is 32 with 2 left over, and the leftover pixels go to the first two
    // switches: 33, 33 and 32. Each begins where the one before it ends, and the last ends at 72 +
    // 32 = 104, the inner edge of the frame.
    EXPECT_EQ(bar->Switch(0)->geometry(), QRect(6, 6, 33, 38));
    EXPECT_EQ(bar->Switch(1)->geometry(), QRect(39, 6, 33, 38));
    EXPECT_EQ(bar->Switch(2)->geometry(), QRect(72, 6, 32, 38));
    dragHandle(kBottomEdge, {0, 30});
    // The bar is now 80 high, less 6 of frame at top and bottom.
    EXPECT_EQ(bar->Switch(0)->height(), 68);
}

TEST_F(ResizeTest, TheFourCurveChartLaysOutItsChartUnderItsCaptionAndKeepsItsFourInputs) {
    auto* chart = static_cast<TGXMultiTimeChart*>(add(kMultiTimeChart, {100, 100, 300, 200}));
    chart->SetDenom("Kessel");
    chart->SetShowName(true);
    form->Undo->Clear();
    // The inputs are compared by address, so the resize must keep the same input objects in the
    // same order and not make new ones.
    std::vector<ElementInput*> before;
    chart->CollectInputs(before);
    markAlone(chart);
    dragHandle(kBottomLeft, {-40, -60}); // 60,100, 340 x 140
    expectShownAt(chart, {60, 100, 340, 140});
    const int caption = chart->CaptionHeight();
    ASSERT_GT(caption, 0);
    // Inside the frame there are 340 - 12 = 328 by 140 - 12 = 128 pixels. The view starts 5 pixels
    // below the caption and leaves 1 free at the bottom, which together make the 6 taken off its
    // height. The caption's height depends on the font, so it is asked for and not written as a
    // number.
    EXPECT_EQ(chart->Panel().View()->geometry(), QRect(6, 6 + caption + 5, 328, 128 - caption - 6));
    std::vector<ElementInput*> after;
    chart->CollectInputs(after);
    EXPECT_EQ(after, before);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(Elements(), std::vector<TGXElement*>{chart}); // no parts of its own on the canvas
}

TEST_F(ResizeTest, ShiftArrowsMoveTheRightOrBottomEdgeToTheNextGridLine) {
    struct Case {
        QRect Start;
        int Key;
        int Presses;
        QRect Expected;
    };
    // The edge goes to the next grid line in the key's direction, not by 10 pixels: from x = 25
    // the right edge 225 goes to 230, which is 5, and from y = 33 the bottom edge 83 goes up to
    // 80, which is 3. At the minimum, a width of 40 becomes 30, then 22 instead of 20, and the
    // third press changes nothing.
    const Case cases[] = {
        {{20, 30, 200, 50}, Qt::Key_Right, 1, {20, 30, 210, 50}},
        {{20, 30, 200, 50}, Qt::Key_Left, 2, {20, 30, 180, 50}},
        {{20, 30, 200, 50}, Qt::Key_Down, 1, {20, 30, 200, 60}},
        {{20, 30, 200, 50}, Qt::Key_Up, 1, {20, 30, 200, 40}},
        {{25, 33, 200, 50}, Qt::Key_Right, 1, {25, 33, 205, 50}},
        {{25, 33, 200, 50}, Qt::Key_Up, 1, {25, 33, 200, 47}},
        // Never below the frame and one grid step (22 x 22 here).
        {{20, 30, 40, 40}, Qt::Key_Left, 3, {20, 30, 22, 40}},
        {{20, 30, 40, 40}, Qt::Key_Up, 2, {20, 30, 40, 22}},
    };
    for (const Case& c : cases) {
        TGXElement* element = add(kNumericDisplay, c.Start);
        markAlone(element);
        for (int i = 0; i < c.Presses; ++i)
            key(c.Key, Qt::ShiftModifier);
        SCOPED_TRACE(::testing::Message() << "key " << c.Key << " from " << c.Start.x());
        expectShownAt(element, c.Expected);
        EXPECT_TRUE(handlesShown());
        EXPECT_EQ(handles().Handle(kBottomRight)->geometry().center(),
                  c.Expected.bottomRight() + QPoint(2, 2));
        element->Destroy();
    }
}

TEST_F(ResizeTest, ShiftArrowsResizeEveryMarkedInstrument) {
    TGXElement* first = add(kNumericDisplay, {20, 20, 200, 50});
    TGXElement* second = add(kLed, {300, 200, 50, 50});
    markAlone(first);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                      inWindow(second->geometry().center()));
    // Each instrument moves its own edge: the right edges go from 220 to 230 and from 350 to 360,
    // the bottom edges from 70 to 80 and from 250 to 260.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(first->geometry(), QRect(20, 20, 210, 60));
    EXPECT_EQ(second->geometry(), QRect(300, 200, 60, 60));
}

TEST_F(ResizeTest, OneDragAndOneHeldKeyAreOneUndoStepEach) {
    TGXElement* element = add(kNumericDisplay, {100, 100, 200, 50});
    markAlone(element);
    ASSERT_EQ(undoStack().count(), 0);

    dragHandle(kBottomRight, {77, 64}); // many moves, each resizing
    ASSERT_EQ(element->geometry(), QRect(100, 100, 280, 110));
    EXPECT_EQ(undoStack().count(), 1);

    // A held key: the system repeats it with releases and presses marked as
    // repeats, and only the last release is real.
    auto send = [this](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Right, Qt::ShiftModifier, QString(), repeat);
        QApplication::sendEvent(canvas(), &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 4; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QApplication::processEvents();
    // One real press and four repeats move the right edge five grid lines, from 380 to 430. All of
    // that is a single step on the stack.
    ASSERT_EQ(element->geometry(), QRect(100, 100, 330, 110));
    EXPECT_EQ(undoStack().count(), 2);

    form->Undo->Undo();
    EXPECT_EQ(element->geometry(), QRect(100, 100, 280, 110));
    form->Undo->Undo();
    EXPECT_EQ(element->geometry(), QRect(100, 100, 200, 50));
    form->Undo->Redo();
    EXPECT_EQ(element->geometry(), QRect(100, 100, 280, 110));
}

TEST_F(ResizeTest, WithSeveralMarkedNoHandleShowsAndAGrabbedCornerMovesThemAll) {
    // Both instruments share a left edge and lie one above the other, so the move of 40 by 20 can
    // be read off each of them in the same way.
    TGXElement* first = add(kNumericDisplay, {100, 100, 200, 50});
    TGXElement* second = add(kRemoteLabel, {100, 250, 200, 50});
    markAlone(first);
    EXPECT_TRUE(handlesShown());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                      inWindow(second->geometry().center()));
    ASSERT_EQ(panel()->Marked().size(), 2u);
    EXPECT_TRUE(handlesHidden());
    // Where the corner handle was, the instrument's own corner is grabbed.
    drag({298, 148}, {338, 168}, Qt::ControlModifier);
    EXPECT_EQ(first->geometry(), QRect(140, 120, 200, 50));
    EXPECT_EQ(second->geometry(), QRect(140, 270, 200, 50));
    EXPECT_TRUE(handlesHidden());
    // Marked alone again, it has its handles back.
    markAlone(second);
    EXPECT_TRUE(handlesShown());
    EXPECT_EQ(handles().Element(), second);
}

TEST_F(ResizeTest, ADragWhoseInstrumentLostItsMarkResizesNothingMore) {
    TGXElement* element = add(kNumericDisplay, {100, 100, 200, 50});
    markAlone(element);
    const QPoint from = handleCentre(kBottomRight);
    // The drag is left open, without a release, so that the marking can change in the middle of
    // it.
    press(from);
    walk(from, from + QPoint(20, 0));
    ASSERT_EQ(element->geometry(), QRect(100, 100, 220, 50));
    // Ctrl+D marks the copy alone, with handles of its own, while the button is held.
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(Elements().size(), 2u);
    TGXElement* copy = Elements().back();
    ASSERT_EQ(handles().Element(), copy);
    // Had the drag gone on, the first instrument would now be 260 x 90; had it passed to the copy,
    // the copy would have changed. Both must keep their 220 x 50, the copy 10 pixels right of and
    // below its source.
    walk(from + QPoint(20, 0), from + QPoint(60, 40));
    release(from + QPoint(60, 40));
    EXPECT_EQ(element->geometry(), QRect(100, 100, 220, 50));
    EXPECT_EQ(copy->geometry(), QRect(110, 110, 220, 50));
}

TEST_F(ResizeTest, HandlesHideWhileAMarkedInstrumentIsDraggedAndComeBackAtItsNewPlace) {
    TGXElement* element = add(kLed, {100, 100, 50, 50});
    markAlone(element);
    const QPoint from = element->geometry().center();
    // The press is on the instrument's middle, away from the handles, so this is a move and not a
    // resize.
    press(from);
    walk(from, from + QPoint(40, 20));
    EXPECT_TRUE(handlesHidden());
    release(from + QPoint(40, 20));
    EXPECT_TRUE(handlesShown());
    // The LED moved from 100,100 to 140,120, and the handle's centre is 2 pixels outside that
    // corner.
    EXPECT_EQ(handles().Handle(kTopLeft)->geometry().center(), QPoint(138, 118));
}

} // namespace
} // namespace gaugix::testing
