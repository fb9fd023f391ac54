// Edit mode driven by real mouse and key events through the main window: marking
// and the 5-pixel drag threshold, dragging several instruments together, the
// arrow keys' 10-pixel grid, swallowed keys, the popup menus, restacking and the
// save order, deleting, copy and paste through the clipboard, overlays of every
// instrument however it came, and the canvas growing with its content.
#include "main_window_fixture.h"

#include "elements/colors.h"
#include "elements/copy_paste.h"
#include "elements/edit_panel.h"
#include "elements/mark_frame.h"
#include "instruments/displays/numeric_display.h"
#include "instruments/displays/remote_label.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace gaugix::testing {
namespace {

// Every test here starts from the same small sheet: edit mode on, an empty clipboard and two
// instruments, the numeric display first in the list and the remote label second. The helpers take
// points in canvas coordinates and send them as window events, so a click has to find its way
// through overlays and popups. Results are read back from the instruments, their overlays, the
// marking and the saved file.
class EditModeTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(form->EditPanel->EditMode());
        // These tests place, count and stack against the numeric display and the
        // remote label of the sample; the other sample instruments go.
        const std::vector<TGXElement*> all = Elements();
        // The loop runs over a copy, because destroying an instrument takes it out of the list
        // that Elements() gives.
        for (TGXElement* element : all)
            if (element->Kind != kNumericDisplay && element->Kind != kRemoteLabel)
                element->Destroy();
        // numeric() and label() pick their instrument by its place in the list, so the tests rely
        // on exactly these two being left. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_EQ(Elements().size(), 2u);
        // The clipboard belongs to the whole process, so an instrument copied by an earlier test
        // would otherwise still be there to paste.
        QGuiApplication::clipboard()->clear();
    }

    QWidget* canvas() { return form->RunSheet->Canvas(); }
    TEditPanel* panel() { return form->EditPanel; }
    // Found by list position on each call, not remembered. After restacking, deleting or loading,
    // the same call can give another instrument, and at() throws once the list is too short; tests
    // that need one particular instrument across such a step keep its pointer.
    TGXElement* numeric() { return Elements().at(0); } // at 50,0, 200 x 50
    TGXElement* label() { return Elements().at(1); }   // at 200,50, 200 x 40

    // Mouse events go through the window, which finds the widget under the
    // pointer and keeps sending to it while a button is held, as a real mouse.
    QPoint inWindow(QPoint canvasPoint) { return canvas()->mapTo(form.get(), canvasPoint); }
    // The point is turned into window coordinates at the moment of the call, so a canvas that has
    // scrolled in the meantime is taken into account. For the same reason the point must lie in
    // the visible part of the canvas.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(form->windowHandle(), button, modifiers, inWindow(at));
    }
    void moveTo(QPoint at) { QTest::mouseMove(form->windowHandle(), inWindow(at)); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(form->windowHandle(), button, modifiers, inWindow(at));
    }
    void click(QPoint at, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton) {
        press(at, button, modifiers);
        release(at, button, modifiers);
    }
    // Clicks the centre of the instrument's rectangle, which is where its overlay lies too. The
    // centre must not be covered by another instrument's overlay, or that one gets the click; this
    // is why several tests move a new instrument aside first.
    void clickOn(TGXElement* element, Qt::KeyboardModifiers modifiers = {}) {
        click(element->geometry().center(), modifiers);
    }
    // Drags in steps of at most 4 pixels, as a hand would.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        press(from, Qt::LeftButton, modifiers);
        QPoint at = from;
        // Each axis is clamped by itself, so the path runs diagonally until the shorter way is
        // done and then straight on. The last step is cut to the rest and ends exactly on the
        // target: a way of 37,0 gives nine steps of 4 and one of 1. With equal points there is no
        // move at all, just a click.
        while (at != to) {
            const QPoint rest = to - at;
            at += QPoint(std::clamp(rest.x(), -4, 4), std::clamp(rest.y(), -4, 4));
            moveTo(at);
        }
        release(to, Qt::LeftButton, modifiers);
    }
    void key(int code, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(canvas(), static_cast<Qt::Key>(code), modifiers);
    }

    // Keeps the order in which the panel holds its marked overlays, so comparing with a vector
    // also checks who was marked first.
    std::vector<TGXElement*> marked() {
        std::vector<TGXElement*> result;
        for (TEditComp* overlay : panel()->Marked())
            result.push_back(overlay->Element());
        return result;
    }
    // Both halves are needed: a visible panel might be showing another instrument.
    bool propertiesShow(TGXElement* element) {
        return form->PanelProperties->isVisible() && TPropertyEditor::CurrentElement() == element;
    }
    // Kinds count from 1 and the buttons from 0. A new instrument goes to the end of the list; if
    // the list did not grow by exactly one, the result is null, which callers check before using
    // it.
    TGXElement* add(int kind) {
        const std::size_t before = Elements().size();
        form->Tools->AddButtons[kind - 1]->click();
        return Elements().size() == before + 1 ? Elements().back() : nullptr;
    }

    // The saved project's instrument sections, in file order.
    std::vector<std::string> savedSections() {
        // Goes through the real save command and overwrites saveAnswer, so a test that needs its
        // own answer has to set it after calling this.
        saveAnswer = dir.filePath("project.gaux");
        form->SaveAsClick();
        QFile file(saveAnswer);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        std::istringstream in(file.readAll().toStdString());
        std::vector<std::string> sections;
        std::string line;
        while (std::getline(in, line)) {
            // getline splits at the line feed alone, so with CRLF line ends the carriage return
            // would stay on the line and spoil the comparisons of tags and positions.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // A line that begins with GX opens a new section and the lines after it are added to
            // that section. Whatever stands before the first such line is dropped.
            if (line.rfind("GX", 0) == 0)
                sections.push_back(line + "\n");
            else if (!sections.empty())
                sections.back() += line + "\n";
        }
        // GXCOM starts with GX as well but is no instrument. Left in, it would upset the section
        // count and the match between section i and Elements()[i].
        std::erase_if(sections, [](const std::string& s) { return s.rfind("GXCOM", 0) == 0; });
        return sections;
    }
    // Drops the position line, so that a copy lying elsewhere can be compared with its original in
    // everything else.
    static std::string withoutPosition(const std::string& section) {
        std::istringstream in(section);
        std::string result;
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("position ", 0) != 0)
                result += line + "\n";
        return result;
    }

    // The test framework builds a new fixture for each test, so each gets its own empty folder,
    // which is deleted with its files when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(EditModeTest, ClickMarksAndOpensPropertiesBelowTheThresholdAndDragsFromIt) {
    struct Case {
        QPoint Travel;
        bool Drags;
    };
    // The threshold counts for each axis by itself, not for the distance: 4,4 is more than 5
    // pixels away as the crow flies and still a click, while 5,0 drags. One axis reaching 5 is
    // enough, as -5,4 shows.
    const Case cases[] = {{{4, 4}, false}, {{-4, 0}, false}, {{0, 4}, false}, {{5, 0}, true},
                          {{0, -5}, true}, {{-5, 4}, true},  {{12, 7}, true}};
    for (const Case& c : cases) {
        // Every case starts from 50,100 again, since a drag before it has moved the instrument.
        // There it lies clear of the remote label, which ends at y 89.
        numeric()->SetLeftChecked(50);
        numeric()->SetTopChecked(100);
        const QPoint start = numeric()->geometry().center();
        press(start);
        moveTo(start + c.Travel);
        release(start + c.Travel);
        // Once a drag has begun, the whole way counts, including the pixels below the threshold: a
        // travel of 12,7 from 50,100 ends at 62,107.
        const QPoint expected = c.Drags ? QPoint(50, 100) + c.Travel : QPoint(50, 100);
        EXPECT_EQ(numeric()->pos(), expected) << c.Travel.x() << "," << c.Travel.y();
        EXPECT_EQ(numeric()->EditComp->pos(), expected);
        EXPECT_EQ(marked(), std::vector<TGXElement*>{numeric()});
        // A drag must also close the properties that the click of an earlier case has opened, as
        // in the step from 0,4 to 5,0.
        EXPECT_EQ(propertiesShow(numeric()), !c.Drags) << c.Travel.x() << "," << c.Travel.y();
    }
}

TEST_F(EditModeTest, CtrlClickAddsToTheMarkingAndClosesTheProperties) {
    clickOn(numeric());
    EXPECT_TRUE(propertiesShow(numeric()));
    clickOn(label(), Qt::ControlModifier);
    // The list shows the order of marking: the instrument added with Ctrl comes after the one
    // already there.
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{numeric(), label()}));
    EXPECT_FALSE(form->PanelProperties->isVisible());
    // Ctrl+click on a marked instrument leaves the marking as it is.
    clickOn(numeric(), Qt::ControlModifier);
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{numeric(), label()}));
    // A click without Ctrl marks that one alone; one on the background none.
    clickOn(label());
    EXPECT_EQ(marked(), std::vector<TGXElement*>{label()});
    EXPECT_TRUE(propertiesShow(label()));
    // The point 500,300 is background: the numeric display reaches to 249,49 and the remote label
    // to 399,89.
    click({500, 300});
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(form->PanelProperties->isVisible());
}

TEST_F(EditModeTest, MarkingFrameIsAThreePixelRingAroundTheOverlay) {
    // Away from the canvas edge there is room for the ring. The numeric display now overlaps the
    // remote label from x 200 on, but every pixel checked below lies left of that, the centre at
    // 159 being the furthest right.
    numeric()->SetLeftChecked(60);
    numeric()->SetTopChecked(60);
    clickOn(numeric());
    form->TabBar->setFocus(); // no focus frame on the canvas
    const QImage image = canvas()->grab().toImage();
    const QColor ring = ToQColor(MarkFrame::kColor);
    const QRect bounds = numeric()->geometry();
    // A quarter along the sides, away from the resize handles at the edge centres.
    const int x = bounds.left() + bounds.width() / 4;
    // With the instrument at 60,60 and 200 x 50 large, the samples are taken at x 110 and y 72.
    const int y = bounds.top() + bounds.height() / 4;
    // QRect's left and bottom are still inside the rectangle, so offset 1 is the first pixel
    // outside: x 59 to 57 on the left side and y 110 to 112 below.
    for (int offset : {1, 2, 3}) {
        EXPECT_EQ(image.pixelColor(bounds.left() - offset, y), ring) << offset;
        EXPECT_EQ(image.pixelColor(x, bounds.bottom() + offset), ring) << offset;
    }
    // The fourth pixel outside and the second one inside must differ, which fixes the ring's width
    // and shows that it does not cover the instrument.
    EXPECT_NE(image.pixelColor(bounds.left() - 4, y), ring);
    EXPECT_NE(image.pixelColor(bounds.left() + 2, y), ring);
    EXPECT_NE(image.pixelColor(bounds.center()), ring);
}

TEST_F(EditModeTest, ThreeMarkedInstrumentsDragTogetherWhicheverIsGrabbed) {
    TGXElement* third = add(kRemoteLabel);
    ASSERT_NE(third, nullptr);
    third->SetLeftChecked(60);
    third->SetTopChecked(150);
    TGXElement* const all[] = {numeric(), label(), third};
    for (TGXElement* grabbed : all) {
        // The positions are taken anew for each round, because the round before has moved all
        // three by 37 pixels. They move together, so their centres stay as free to click as at the
        // start.
        std::vector<QPoint> before;
        for (TGXElement* element : all)
            before.push_back(element->pos());
        // The plain click takes the marking from the round before back to this one instrument, and
        // the two Ctrl+clicks build it up again.
        clickOn(numeric());
        clickOn(label(), Qt::ControlModifier);
        clickOn(third, Qt::ControlModifier);
        const QPoint from = grabbed->geometry().center();
        // 37 is no multiple of 10, so the check on the new positions also shows that a drag does
        // not snap to the grid of the arrow keys.
        drag(from, from + QPoint(37, 0), Qt::ControlModifier);
        ASSERT_EQ(marked().size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(all[i]->pos(), before[i] + QPoint(37, 0)) << i;
            EXPECT_EQ(all[i]->EditComp->geometry(), all[i]->geometry()) << i;
        }
        EXPECT_FALSE(form->PanelProperties->isVisible());
    }
}

// Pressing on one of several marked instruments keeps them all marked: a drag
// without Ctrl moves them all; a click without moving marks the one alone when
// the button comes up, and opens its properties.
TEST_F(EditModeTest, PressOnAMarkedInstrumentDragsAllMarkedAndAClickMarksItAlone) {
    TGXElement* third = add(kRemoteLabel);
    ASSERT_NE(third, nullptr);
    third->SetLeftChecked(60);
    third->SetTopChecked(150);
    TGXElement* const all[] = {numeric(), label(), third};
    for (TGXElement* grabbed : all) {
        SCOPED_TRACE(grabbed->Kind);
        clickOn(numeric());
        clickOn(label(), Qt::ControlModifier);
        clickOn(third, Qt::ControlModifier);
        std::vector<QPoint> before;
        for (TGXElement* element : all)
            before.push_back(element->pos());
        const QPoint from = grabbed->geometry().center();
        press(from);
        EXPECT_EQ(marked().size(), 3u) << "the press keeps the marking";
        QPoint at = from;
        // Six steps of 4,2 add up to the 24,12 checked below. The first step alone is under the
        // threshold and the second, at 8,4, passes it; no pixel of the first one is lost.
        for (int step = 0; step < 6; ++step)
            moveTo(at += QPoint(4, 2));
        release(at);
        EXPECT_EQ(marked().size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(all[i]->pos(), before[i] + QPoint(24, 12)) << i;
            EXPECT_EQ(all[i]->EditComp->geometry(), all[i]->geometry()) << i;
        }
        EXPECT_FALSE(form->PanelProperties->isVisible());
    }
    // A press below the threshold and its release: that one alone, nothing moved.
    clickOn(numeric());
    clickOn(label(), Qt::ControlModifier);
    const QPoint labelAt = label()->pos();
    const QPoint from = label()->geometry().center();
    press(from);
    moveTo(from + QPoint(4, 4));
    // While the button is down both stay marked, since the press may still become a drag. The
    // choice of the one alone falls with the release.
    EXPECT_EQ(marked().size(), 2u);
    release(from + QPoint(4, 4));
    EXPECT_EQ(marked(), std::vector<TGXElement*>{label()});
    EXPECT_EQ(label()->pos(), labelAt);
    EXPECT_TRUE(propertiesShow(label()));
    // Ctrl+click on a marked one still changes nothing; a press on an unmarked
    // instrument without Ctrl still marks it alone at once.
    clickOn(numeric(), Qt::ControlModifier);
    clickOn(label(), Qt::ControlModifier);
    // The label was marked alone, so it comes first and the numeric display second. The second
    // Ctrl+click on the label neither unmarks it nor moves it to the end.
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{label(), numeric()}));
    clickOn(third, Qt::ControlModifier);
    press(numeric()->geometry().center());
    EXPECT_EQ(marked().size(), 3u);
    // This release, without a move, marks the numeric display alone. The third instrument is then
    // unmarked, so the press on it below changes the marking at once, before its release.
    release(numeric()->geometry().center());
    press(third->geometry().center());
    EXPECT_EQ(marked(), std::vector<TGXElement*>{third});
    release(third->geometry().center());
}

// New and pasted instruments never land exactly on another: each goes one grid
// step down and right until its place is free, from where the user looks.
TEST_F(EditModeTest, NewAndPastedInstrumentsMoveOnUntilTheirPlaceIsFree) {
    numeric()->SetLeftChecked(10); // the second free place is taken already
    numeric()->SetTopChecked(10);
    std::vector<QPoint> places;
    for (int kind : {kLed, kNumericDisplay, kLed}) {
        TGXElement* added = add(kind);
        ASSERT_NE(added, nullptr);
        places.push_back(added->pos());
    }
    // The search starts at 0,0, and a place counts as taken when another instrument has the same
    // top left corner; overlapping is allowed. The first LED gets 0,0; the numeric display finds
    // 0,0 and 10,10 taken and goes to 20,20; the second LED goes on to 30,30.
    EXPECT_EQ(places, (std::vector<QPoint>{{0, 0}, {20, 20}, {30, 30}}));
    EXPECT_EQ(numeric()->pos(), QPoint(10, 10)) << "the others stay";
    // A paste and a duplicate go on in the same way.
    clickOn(Elements().back());
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    // The paste also searches from 0,0 and finds the places up to 30,30 taken, so it lands on
    // 40,40. The duplicate then gets 50,50.
    EXPECT_EQ(Elements().back()->pos(), QPoint(40, 40));
    EXPECT_EQ(marked(), std::vector<TGXElement*>{Elements().back()});
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Elements().back()->pos(), QPoint(50, 50));
    // An instrument moved off a place frees it for the next one.
    Elements()[2]->SetLeftChecked(300);
    // The first LED, third in the list, has just left 0,0, and the search begins there each time
    // instead of going on from the last place used.
    EXPECT_EQ(add(kLed)->pos(), QPoint(0, 0));
    // Overlays and saved positions follow.
    for (TGXElement* element : Elements())
        EXPECT_EQ(element->EditComp->geometry(), element->geometry());
}

TEST_F(EditModeTest, ArrowKeysMoveToTheNeighbouringMultipleOfTen) {
    struct Case {
        int From;
        int Key;
        int To;
    };
    // The results match a division by 10 that rounds toward zero. Right from 25 gives 2 + 1 tens,
    // so 30, and from -5 it gives 0 + 1 tens, so 10. Left drops the remainder, so 5 and -5 both
    // give 0 and -15 gives -10; an exact 30 goes one step down to 20, and 0 stays.
    const Case cases[] = {{25, Qt::Key_Right, 30}, {30, Qt::Key_Right, 40},  {30, Qt::Key_Left, 20},
                          {5, Qt::Key_Left, 0},    {0, Qt::Key_Left, 0},     {-5, Qt::Key_Left, 0},
                          {-5, Qt::Key_Right, 10}, {-15, Qt::Key_Left, -10}, {25, Qt::Key_Down, 30},
                          {30, Qt::Key_Up, 20},    {-5, Qt::Key_Up, 0},      {0, Qt::Key_Down, 10}};
    clickOn(numeric());
    for (const Case& c : cases) {
        // The axis that the key does not move stands at 100 and must still be there afterwards.
        const bool horizontal = c.Key == Qt::Key_Left || c.Key == Qt::Key_Right;
        numeric()->SetLeftChecked(horizontal ? c.From : 100);
        numeric()->SetTopChecked(horizontal ? 100 : c.From);
        key(c.Key);
        const QPoint expected = horizontal ? QPoint(c.To, 100) : QPoint(100, c.To);
        EXPECT_EQ(numeric()->pos(), expected) << c.From << " key " << c.Key;
        EXPECT_EQ(numeric()->EditComp->pos(), expected);
    }
    // Unmarked instruments stay.
    EXPECT_EQ(label()->pos(), QPoint(200, 50));
}

TEST_F(EditModeTest, KeysAreSwallowedWhileSomethingIsMarked) {
    // A text control on the canvas, as an input instrument has one.
    auto* edit = new QLineEdit(canvas());
    edit->setGeometry(10, 250, 100, 24);
    edit->show();
    // Clears the field first, so the text returned comes from this one key. The key is sent
    // straight to the field; an empty text means it was caught on the way.
    auto typed = [edit](Qt::Key key) {
        edit->clear();
        QTest::keyClick(edit, key);
        return edit->text();
    };
    EXPECT_EQ(typed(Qt::Key_A), "a") << "with nothing marked the key is passed on";
    clickOn(numeric());
    EXPECT_EQ(typed(Qt::Key_B), "");
    EXPECT_EQ(typed(Qt::Key_Left), "");
    // Left from 50 goes to the next multiple of ten below, 40. The B before it was swallowed
    // without moving anything.
    EXPECT_EQ(numeric()->pos(), QPoint(40, 0)) << "the arrow moved the marked instrument";
    // Outside edit mode keys are never touched.
    SelectPage(0);
    EXPECT_EQ(typed(Qt::Key_C), "c");
    delete edit;
}

TEST_F(EditModeTest, RightClicksOpenTheElementMenuAndTheBackgroundMenu) {
    auto texts = [](QMenu* menu) {
        QStringList result;
        for (QAction* action : menu->actions())
            if (action->isVisible()) // "Ausrichten" shows with several marked only
                result << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return result;
    };
    clickOn(numeric());
    // The right click marks the label alone in place of the numeric display, and closes the
    // properties that the left click had opened.
    click(label()->geometry().center(), {}, Qt::RightButton);
    EXPECT_EQ(marked(), std::vector<TGXElement*>{label()});
    ASSERT_TRUE(panel()->ElementMenu()->isVisible());
    EXPECT_EQ(texts(panel()->ElementMenu()),
              QStringList({"Nach Vorne", "Nach Hinten", "-", "Kopieren", "Einfügen"}));
    // The menu entries act on this remembered overlay, which is why other tests can set it
    // themselves and trigger an entry without opening the menu.
    EXPECT_EQ(panel()->PopupOverlay(), label()->EditComp);
    EXPECT_FALSE(form->PanelProperties->isVisible());
    // An open popup takes the mouse, so the next right click would go to it and not to the canvas.
    panel()->ElementMenu()->close();

    click({500, 300}, {}, Qt::RightButton);
    ASSERT_TRUE(panel()->BackgroundMenu()->isVisible());
    EXPECT_EQ(texts(panel()->BackgroundMenu()), QStringList({"Einfügen"}));
    panel()->BackgroundMenu()->close();
}

TEST_F(EditModeTest, RestackingChangesTheSaveOrder) {
    // The first line of each section is its tag, which is enough to tell the order of the two
    // kinds.
    auto order = [this] {
        std::vector<std::string> tags;
        for (const std::string& section : savedSections())
            tags.push_back(section.substr(0, section.find('\n')));
        return tags;
    };
    const std::vector<std::string> sampleOrder = {"GXNUMERICDISP", "GXREMOTELABEL"};
    ASSERT_EQ(order(), sampleOrder);

    // Stands in for a right click on the label. The entries are then picked by index: 0 to the
    // front, 1 to the back, with the separator counting as 2.
    panel()->SetPopupOverlay(label()->EditComp);
    panel()->ElementMenu()->actions().at(1)->trigger(); // "Nach Hinten"
    EXPECT_EQ(Elements().front()->Kind, kRemoteLabel);
    EXPECT_EQ(order(), (std::vector<std::string>{"GXREMOTELABEL", "GXNUMERICDISP"}));
    // Below the other instrument on the canvas too, both still under the edit layer.
    const QObjectList& stack = canvas()->children();
    const auto at = [&stack](QObject* object) {
        return std::find(stack.begin(), stack.end(), object) - stack.begin();
    };
    EXPECT_LT(at(Elements()[0]), at(Elements()[1]));
    EXPECT_LT(at(Elements()[1]), at(panel()));

    // The label is still the remembered overlay. Going to the front puts it above the other
    // instrument but not above the edit panel, which has to stay on top to get the mouse.
    panel()->ElementMenu()->actions().at(0)->trigger(); // "Nach Vorne"
    EXPECT_EQ(order(), sampleOrder);
    EXPECT_LT(at(Elements()[0]), at(Elements()[1]));
    EXPECT_LT(at(Elements()[1]), at(panel()));
}

TEST_F(EditModeTest, DeleteKeyAndEntfernenRemoveTheMarkedInstruments) {
    // The pointer is kept because label() looks at the second place, which is gone once the other
    // instruments are deleted.
    TGXElement* const remoteLabel = label();
    key(Qt::Key_Delete);
    EXPECT_EQ(Elements().size(), 2u) << "nothing marked, nothing deleted";

    TGXElement* third = add(kNumericDisplay);
    ASSERT_NE(third, nullptr);
    // A new instrument starts at 0,0 and would cover part of the numeric display, so it is moved
    // clear before both are clicked.
    third->SetTopChecked(200);
    clickOn(numeric());
    clickOn(third, Qt::ControlModifier);
    key(Qt::Key_Delete);
    ASSERT_EQ(Elements().size(), 1u);
    EXPECT_EQ(Elements()[0]->Kind, kRemoteLabel);
    // The overlays of the deleted instruments have to go with them, and the marking must not keep
    // any of them.
    EXPECT_EQ(panel()->Overlays().size(), 1u);
    EXPECT_TRUE(marked().empty());

    clickOn(remoteLabel);
    EXPECT_TRUE(form->PanelProperties->isVisible());
    form->Tools->ButtonDelete->click();
    EXPECT_TRUE(Elements().empty());
    EXPECT_FALSE(form->PanelProperties->isVisible());
    EXPECT_TRUE(savedSections().empty());
}

// The second copy would land exactly on the first: it goes one grid step on.
TEST_F(EditModeTest, PasteTwiceGivesTwoClonesTheSecondOneGridStepOn) {
    auto* original = dynamic_cast<TGXNumericDisp*>(numeric());
    ASSERT_NE(original, nullptr);
    original->SetDenom("Druck");
    original->SetSource("#5*2");
    original->SetUnit("bar");
    original->SetShowUnit(true);
    original->SetWidthChecked(150);
    original->SetHeightChecked(60);
    original->SetBckGndColor(0x00AABBCC);
    original->SetFrameColor(0x00123456);
    original->SetLeftChecked(120);
    original->SetTopChecked(140);
    const std::string before = savedSections().at(0);

    clickOn(original);
    key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(TCopyPaste::FormatId()));
    // Four bytes are too few for an instrument's settings: the clipboard just names the original,
    // and the paste clones it as it is at that moment.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(TCopyPaste::FormatId()).size(), 4);
    key(Qt::Key_V, Qt::ControlModifier);
    click({500, 300}); // unmark: paste works with nothing marked
    key(Qt::Key_V, Qt::ControlModifier);

    ASSERT_EQ(Elements().size(), 4u);
    // Each copy is marked alone with its properties shown, as a new instrument is.
    EXPECT_EQ(marked(), std::vector<TGXElement*>{Elements()[3]});
    EXPECT_TRUE(propertiesShow(Elements()[3]));
    const std::vector<std::string> sections = savedSections();
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0], before) << "the original is unchanged";
    for (int i : {2, 3}) {
        TGXElement* copy = Elements()[i];
        // The original lies at 120,140, so 0,0 is free for the first copy. The second finds it
        // taken and goes on to 10,10.
        const int at = i == 2 ? 0 : 10;
        EXPECT_EQ(copy->Kind, kNumericDisplay);
        EXPECT_EQ(copy->pos(), QPoint(at, at));
        EXPECT_NE(sections[i], before);
        // Everything saved except the position has to be equal, so a setting that the clone loses
        // shows up here.
        EXPECT_EQ(withoutPosition(sections[i]), withoutPosition(before)) << i;
        const std::string position =
            "position x=" + std::to_string(at) + " y=" + std::to_string(at) + "\n";
        EXPECT_NE(sections[i].find(position), std::string::npos) << sections[i];
        EXPECT_EQ(copy->EditComp->geometry(), copy->geometry());
    }
}

TEST_F(EditModeTest, CopyAndPasteThroughThePopupMenus) {
    click(label()->geometry().center(), {}, Qt::RightButton);
    panel()->ElementMenu()->close();
    // Index 3, because the separator takes index 2. The entry copies the label, remembered since
    // the right click, though the menu is closed again.
    panel()->ElementMenu()->actions().at(3)->trigger();    // "Kopieren"
    panel()->BackgroundMenu()->actions().at(0)->trigger(); // "Einfügen"
    ASSERT_EQ(Elements().size(), 3u);
    EXPECT_EQ(Elements()[2]->Kind, kRemoteLabel);
    EXPECT_EQ(Elements()[2]->size(), label()->size());
}

TEST_F(EditModeTest, PasteDoesNothingWithoutALivingCopiedInstrument) {
    // The saved state of the two instruments before any attempt; the comparison further down shows
    // that the failed pastes left nothing behind in the file.
    const std::string project = [this] {
        std::string all;
        for (const std::string& section : savedSections())
            all += section;
        return all;
    }();
    // Tries the key and the menu entry each time, as both lead to a paste.
    auto pasteChangesNothing = [&](const char* what) {
        key(Qt::Key_V, Qt::ControlModifier);
        panel()->BackgroundMenu()->actions().at(0)->trigger();
        EXPECT_EQ(Elements().size(), 2u) << what;
    };
    pasteChangesNothing("empty clipboard");
    QGuiApplication::clipboard()->setText(QStringLiteral("#5F1;"));
    pasteChangesNothing("text on the clipboard");
    auto* shortItem = new QMimeData;
    // The length has to be given: without it the byte array would end at the first zero byte and
    // hold one byte instead of three.
    shortItem->setData(TCopyPaste::FormatId(), QByteArray("\x01\x00\x00", 3));
    // The clipboard takes ownership of the item, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(shortItem);
    pasteChangesNothing("an item shorter than 4 bytes");

    // Copied, then deleted: the clipboard names an instrument that is gone.
    TGXElement* third = add(kNumericDisplay);
    ASSERT_NE(third, nullptr);
    third->SetTopChecked(200);
    clickOn(third);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_Delete);
    pasteChangesNothing("the copied instrument was deleted");
    std::string after;
    for (const std::string& section : savedSections())
        after += section;
    EXPECT_EQ(after, project);

    // Outside edit mode Ctrl+V does nothing.
    clickOn(numeric());
    // This time the copied instrument is alive, so a paste would work in edit mode. The run page
    // alone is what stops it.
    key(Qt::Key_C, Qt::ControlModifier);
    SelectPage(0);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(EditModeTest, EveryInstrumentHasItsOverlayAtOnceHoweverItCame) {
    // A click on the instrument's place opens its properties: its overlay is on
    // top and the instrument itself is under the edit layer.
    auto clickable = [this](TGXElement* element, const char* how) {
        // A fatal assertion inside the lambda ends the lambda, not the test, so the later ways of
        // adding an instrument are still tried.
        ASSERT_NE(element, nullptr) << how;
        ASSERT_NE(element->EditComp, nullptr) << how;
        EXPECT_EQ(element->EditComp->geometry(), element->geometry()) << how;
        // Asks which child of the canvas is topmost at the point that is clicked next. It has to
        // be the overlay, not the instrument under it.
        EXPECT_EQ(canvas()->childAt(element->geometry().center() + QPoint(0, 10)),
                  static_cast<QWidget*>(element->EditComp))
            << how;
        click(element->geometry().center() + QPoint(0, 10));
        EXPECT_TRUE(propertiesShow(element)) << how;
        click({500, 300});
    };
    clickable(numeric(), "start-up");
    TGXElement* added = add(kRemoteLabel);
    clickable(added, "add button");

    clickOn(numeric());
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_Right); // the original moves away from 0,0
    key(Qt::Key_V, Qt::ControlModifier);
    clickable(Elements().back(), "paste");

    openAnswer = dir.filePath("opened.gaux");
    saveAnswer = openAnswer;
    form->SaveAsClick();
    // Opens the file just saved. The count stays at 4, so loading replaces the instruments instead
    // of adding to them, and they are looked up anew afterwards.
    form->OpenClick();
    ASSERT_EQ(Elements().size(), 4u);
    clickable(Elements().back(), "Öffnen");

    form->NewClick();
    ASSERT_TRUE(Elements().empty());
    clickable(add(kNumericDisplay), "Neu, then the add button");
}

TEST_F(EditModeTest, OverlaysShowTheInstrumentAsItLooksAfterChangesAndLoading) {
    // Inside the frame, left of the value: the instrument's background.
    auto shownAt = [this](TGXElement* element) {
        const QPoint inside = element->geometry().topLeft() + QPoint(12, 12);
        // Grabs the whole canvas with its overlays, so the colour is the one a user sees in edit
        // mode and not the one stored in the instrument.
        return canvas()->grab().toImage().pixelColor(inside);
    };
    const uint32_t colors[] = {0x0000FF, 0x00FF00, 0xFF8000};
    for (uint32_t color : colors) {
        numeric()->SetBckGndColor(color);
        EXPECT_EQ(shownAt(numeric()), ToQColor(color)) << std::hex << color;
    }

    // Loading sets every key; the overlay shows the result, not a state in between.
    numeric()->SetWidthChecked(260);
    openAnswer = dir.filePath("colours.gaux");
    saveAnswer = openAnswer;
    form->SaveAsClick();
    form->OpenClick();
    ASSERT_EQ(Elements().size(), 2u);
    TGXElement* loaded = numeric();
    EXPECT_EQ(loaded->EditComp->geometry(), QRect(50, 0, 260, 50));
    EXPECT_EQ(shownAt(loaded), ToQColor(colors[2]));
    // The same point in the overlay's own coordinates, read from its stored picture. The colour is
    // the last one set in the loop, and the width of 260 came back from the file too.
    EXPECT_EQ(loaded->EditComp->Snapshot().toImage().pixelColor(12, 12), ToQColor(colors[2]));
}

TEST_F(EditModeTest, CanvasGrowsWithItsContentInEditAndRunMode) {
    QScrollArea* box = form->RunSheet->ScrollBox();
    const QSize visible = box->viewport()->size();
    // The edit page comes first, then the run page; the label goes back to its place at the end of
    // each round.
    for (int page : {1, 0}) {
        SelectPage(page);
        label()->SetLeftChecked(1500);
        label()->SetTopChecked(900);
        // The canvas follows its content once events are processed, hence the wait. The label is
        // 200 x 40, so from 1500,900 it reaches 1700,940.
        ASSERT_TRUE(WaitUntil([&] { return canvas()->width() >= 1700; })) << page;
        EXPECT_GE(canvas()->height(), 940);
        // The visible size was taken before the scroll bars appeared. They make the viewport
        // smaller and the range larger, so this is a lower bound.
        EXPECT_GE(box->horizontalScrollBar()->maximum(), 1700 - visible.width());
        EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
        label()->SetLeftChecked(200);
        label()->SetTopChecked(50);
        // Without content beyond the edge the canvas fills the viewport exactly and there is
        // nothing left to scroll.
        ASSERT_TRUE(WaitUntil([&] { return canvas()->size() == box->viewport()->size(); })) << page;
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    }
}

// The open property panel stands left of the canvas's vertical scroll bar: the
// bar shows and a click on it scrolls, at the window's first size and wider.
TEST_F(EditModeTest, OpenPropertyPanelLeavesTheCanvasScrollBarVisible) {
    QScrollArea* box = form->RunSheet->ScrollBox();
    QScrollBar* bar = box->verticalScrollBar();
    label()->SetTopChecked(1500);
    for (QSize size : {form->size(), QSize(1200, 700)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->maximum() > 0; }));
        // The round before has scrolled down. At 0 the numeric display is in view to be clicked
        // and the slider stands at the top of the bar.
        bar->setValue(0);
        clickOn(numeric());
        ASSERT_TRUE(propertiesShow(numeric()));
        const QRect barInWindow(bar->mapTo(form.get(), QPoint(0, 0)), bar->size());
        const QRect panelInWindow = form->PanelProperties->geometry();
        EXPECT_LE(panelInWindow.right(), barInWindow.left() - 1);
        // QRect's right edge is the last pixel inside, so the bar ends flush with the window at
        // width - 1.
        EXPECT_EQ(barInWindow.right(), form->width() - 1);
        // Three quarters of the way down the bar, below the slider at the top, where a click
        // scrolls on by a page.
        const QPoint onBar = barInWindow.center() + QPoint(0, barInWindow.height() / 4);
        QWidget* hit = form->childAt(onBar);
        EXPECT_TRUE(hit == bar || bar->isAncestorOf(hit));
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onBar);
        EXPECT_TRUE(WaitUntil([&] { return bar->value() > 0; }));
        EXPECT_TRUE(form->PanelProperties->isVisible());
    }
}

TEST_F(EditModeTest, DraggingOrArrowKeysBeyondTheVisibleAreaScrollToTheInstrument) {
    QScrollArea* box = form->RunSheet->ScrollBox();
    const int visibleRight = box->viewport()->width();
    const QPoint from = label()->geometry().center();
    // The label's centre ends 5 pixels before the visible edge, so about half of its 200 pixels
    // lie beyond it and the canvas has to grow.
    drag(from, {visibleRight - 5, from.y()});
    ASSERT_TRUE(WaitUntil([&] { return canvas()->width() > visibleRight; }));
    // The canvas ends exactly with the instrument; the 1 is there because QRect's right is the
    // last pixel inside.
    EXPECT_EQ(canvas()->width(), label()->geometry().right() + 1);

    clickOn(label());
    // The first key goes to the next multiple of ten and the others 10 pixels each, so the label
    // moves by 291 to 300 pixels. It started about 100 pixels left of the visible edge and ends
    // wholly beyond it.
    for (int i = 0; i < 30; ++i)
        key(Qt::Key_Right);
    EXPECT_GT(label()->x(), visibleRight);
    EXPECT_GT(box->horizontalScrollBar()->value(), 0);
    // The scroll bar values are the canvas point at the viewport's top left corner, so this is the
    // visible part in canvas coordinates.
    const QRect shown(
        QPoint(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()),
        box->viewport()->size());
    EXPECT_TRUE(shown.contains(label()->geometry()))
        << "the instrument stays in view: shown " << shown.x() << "," << shown.y() << " "
        << shown.width() << "x" << shown.height() << ", instrument at " << label()->x() << ","
        << label()->y() << ", canvas " << canvas()->width() << "x" << canvas()->height();
}

TEST_F(EditModeTest, AHundredAndFirstMarkIsIgnored) {
    // With the two from the sample this makes 102 instruments, so marking all of them goes past
    // the limit of 100 by two. They are marked directly through the panel, as many of them
    // overlap.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(add(kRemoteLabel), nullptr);
    panel()->UnmarkAll(); // the last one added is marked
    for (TGXElement* element : Elements())
        panel()->MarkInstrument(element);
    EXPECT_EQ(panel()->Marked().size(), 100u);
    // The last one came after the limit was reached: a full marking ignores further instruments
    // and does not push out earlier ones.
    EXPECT_FALSE(panel()->IsMarked(Elements().back()));
}

TEST_F(EditModeTest, ADropBeyond9000LeavesTheInstrumentWhereItWas) {
    label()->SetLeftChecked(8990);
    // The mouse events go through the window, so the label has to be scrolled into view before it
    // can be grabbed.
    form->RunSheet->Reveal(label()->geometry());
    const QPoint from = label()->geometry().center();
    // The drop would put the left edge at 9010. The move is refused as a whole and not cut to
    // 9000, and the overlay goes back with the instrument.
    drag(from, from + QPoint(20, 0));
    EXPECT_EQ(label()->x(), 8990);
    EXPECT_EQ(label()->EditComp->geometry(), label()->geometry());
}

} // namespace
} // namespace gaugix::testing
