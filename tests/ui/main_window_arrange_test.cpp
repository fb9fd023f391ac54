// Arranging instruments through the main window with real mouse and key events:
// new instruments (add buttons, paste) appear at the top-left of the visible part
// of the canvas, marked alone with their properties shown, scrolled or not; the
// "Ausrichten" menu of the right-click on two or more marked instruments, each
// entry one undo step that keeps every kind's size rules.
#include "main_window_fixture.h"

#include "elements/alignment.h"
#include "elements/edit_panel.h"
#include "instruments/instrument_kinds.h"
#include "instruments/pictures/picture_display.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <vector>

namespace gaugix::testing {
namespace {

class ArrangeTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(form->EditPanel->EditMode());
        const std::vector<TGXElement*> sample = Elements();
        for (TGXElement* element : sample)
            element->Destroy();
        QGuiApplication::clipboard()->clear();
        form->Undo->Clear();
    }

    QWidget* canvas() { return form->RunSheet->Canvas(); }
    TEditPanel* panel() { return form->EditPanel; }
    QScrollArea* scrollBox() { return form->RunSheet->ScrollBox(); }

    QPoint inWindow(QPoint canvasPoint) { return canvas()->mapTo(form.get(), canvasPoint); }
    void click(QPoint at, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form->windowHandle(), button, modifiers, inWindow(at));
        QTest::mouseRelease(form->windowHandle(), button, modifiers, inWindow(at));
        QApplication::processEvents();
    }
    void clickOn(TGXElement* element, Qt::KeyboardModifiers modifiers = {}) {
        click(element->geometry().center(), modifiers);
    }
    // Every gesture ends with its undo checkpoint, which runs after it.
    void key(int code, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(canvas(), static_cast<Qt::Key>(code), modifiers);
        QApplication::processEvents();
    }
    // A real click on the add button, as the user gives it.
    TGXElement* add(int kind) {
        const std::size_t before = Elements().size();
        QTest::mouseClick(form->Tools->AddButtons[kind - 1], Qt::LeftButton);
        QApplication::processEvents();
        return Elements().size() == before + 1 ? Elements().back() : nullptr;
    }
    TGXElement* place(int kind, QRect bounds) {
        TGXElement* element = CreateInstrument(kind, context->Element);
        element->SetLeftChecked(bounds.x());
        element->SetTopChecked(bounds.y());
        element->SetWidthChecked(bounds.width());
        element->SetHeightChecked(bounds.height());
        element->show();
        return element;
    }
    // Scrolls the canvas so that `to` is at the top-left of the visible part; an
    // instrument far out makes the canvas large enough.
    void scrollTo(QPoint to) {
        place(kLed, {2000, 1500, 30, 30});
        form->RunSheet->FitCanvas();
        scrollBox()->horizontalScrollBar()->setValue(to.x());
        scrollBox()->verticalScrollBar()->setValue(to.y());
        ASSERT_EQ(panel()->VisibleTopLeft(), to);
        form->Undo->Clear();
    }
    std::vector<TGXElement*> marked() {
        std::vector<TGXElement*> result;
        for (TEditComp* overlay : panel()->Marked())
            result.push_back(overlay->Element());
        return result;
    }
    bool propertiesShow(TGXElement* element) {
        return form->PanelProperties->isVisible() && TPropertyEditor::CurrentElement() == element;
    }
    // Opens a menu's entry the way a hand does: a click on its place in the menu.
    void choose(QMenu* menu, const QString& text) {
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); })) << text.toStdString();
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no menu entry " << text.toStdString();
    }
    void chooseAlignment(TGXElement* clicked, const QString& text) {
        click(clicked->geometry().center(), {}, Qt::RightButton);
        choose(panel()->ElementMenu(), QStringLiteral("Ausrichten"));
        choose(panel()->AlignMenu(), text);
        ASSERT_TRUE(WaitUntil([this] { return !panel()->ElementMenu()->isVisible(); }));
        QApplication::processEvents();
    }
};

TEST_F(ArrangeTest, AddedInstrumentsOfEveryKindAppearWhereTheUserLooks) {
    for (const QPoint scroll : {QPoint(0, 0), QPoint(370, 240)}) {
        if (scroll != QPoint(0, 0))
            scrollTo(scroll);
        for (int kind = kAnalogDisplay; kind <= kTableRecorder; ++kind) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " scrolled " << scroll.x());
            const int steps = form->Undo->Stack().index();
            TGXElement* added = add(kind);
            ASSERT_NE(added, nullptr);
            EXPECT_EQ(added->pos(), scroll);
            EXPECT_TRUE(added->isVisible());
            EXPECT_EQ(marked(), std::vector<TGXElement*>{added});
            EXPECT_TRUE(propertiesShow(added));
            EXPECT_EQ(added->EditComp->geometry(), added->geometry());
            // The canvas has the keys: an arrow moves the new instrument at once.
            key(Qt::Key_Right);
            EXPECT_EQ(added->pos(), scroll + QPoint(10, 0));
            EXPECT_EQ(form->Undo->Stack().index(), steps + 2); // the add, the move
        }
    }
    // Undoing the move and then the add takes the shown instrument away again.
    const std::size_t count = Elements().size();
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), count - 1);
    EXPECT_TRUE(panel()->Marked().empty());
    EXPECT_FALSE(form->PanelProperties->isVisible());
}

TEST_F(ArrangeTest, PastedCopiesAppearWhereTheUserLooksAndCtrlDKeepsItsStep) {
    TGXElement* original = place(kNumericDisplay, {120, 140, 150, 60});
    original->SetDenom("Druck");
    for (const QPoint scroll : {QPoint(0, 0), QPoint(90, 110)}) {
        if (scroll != QPoint(0, 0))
            scrollTo(scroll);
        SCOPED_TRACE(scroll.x());
        clickOn(original);
        key(Qt::Key_C, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier);
        TGXElement* copy = Elements().back();
        ASSERT_NE(copy, original);
        EXPECT_EQ(copy->GetDenom(), "Druck");
        EXPECT_EQ(copy->geometry(), QRect(scroll, original->size()));
        EXPECT_EQ(marked(), std::vector<TGXElement*>{copy});
        EXPECT_TRUE(propertiesShow(copy));

        // The background menu's "Einfügen" does the same, one grid step on from
        // the copy that is there already.
        click(scroll + QPoint(400, 5), {}, Qt::RightButton);
        choose(panel()->BackgroundMenu(), QStringLiteral("Einfügen"));
        TGXElement* second = Elements().back();
        ASSERT_NE(second, copy);
        EXPECT_EQ(second->pos(), scroll + QPoint(10, 10));
        EXPECT_EQ(marked(), std::vector<TGXElement*>{second});
        EXPECT_TRUE(propertiesShow(second));
    }

    // Ctrl+D still puts its copy one grid step from the marked instrument.
    TGXElement* pasted = Elements().back();
    key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_NE(Elements().back(), pasted);
    EXPECT_EQ(Elements().back()->pos(), pasted->pos() + QPoint(10, 10));
}

// Three freely sized instruments; the remote label is marked first.
class AlignTest : public ArrangeTest {
protected:
    void SetUp() override {
        ArrangeTest::SetUp();
        reference = place(kRemoteLabel, {100, 100, 200, 50});
        second = place(kNumericDisplay, {350, 220, 120, 40});
        third = place(kPushButton, {30, 301, 60, 81});
        clickOn(reference);
        clickOn(second, Qt::ControlModifier);
        clickOn(third, Qt::ControlModifier);
        ASSERT_EQ(marked(), (std::vector<TGXElement*>{reference, second, third}));
        form->Undo->Clear();
    }
    std::vector<QRect> bounds() {
        return {reference->geometry(), second->geometry(), third->geometry()};
    }

    TGXElement* reference = nullptr;
    TGXElement* second = nullptr;
    TGXElement* third = nullptr;
};

TEST_F(AlignTest, EveryEntryArrangesTheMarkedAsOneUndoStep) {
    struct Case {
        const char* entry;
        QRect second; // expected bounds; the reference stays at 100,100 200 x 50
        QRect third;
    };
    const Case cases[] = {
        {"Links", {100, 220, 120, 40}, {100, 301, 60, 81}},
        {"Rechts", {180, 220, 120, 40}, {240, 301, 60, 81}},
        {"Oben", {350, 100, 120, 40}, {30, 100, 60, 81}},
        {"Unten", {350, 110, 120, 40}, {30, 69, 60, 81}},
        {"Horizontal zentriert", {140, 220, 120, 40}, {170, 301, 60, 81}},
        // (50 - 81) / 2 truncates toward zero: -15.
        {"Vertikal zentriert", {350, 105, 120, 40}, {30, 85, 60, 81}},
        {"Gleiche Breite", {350, 220, 200, 40}, {30, 301, 200, 81}},
        {"Gleiche Höhe", {350, 220, 120, 50}, {30, 301, 60, 50}},
        // By left edge: third, reference, second; 60 free pixels, 30 per gap, so
        // the reference moves between the outer two.
        {"Horizontal verteilen", {350, 220, 120, 40}, {30, 301, 60, 81}},
        // By top edge: reference, second, third; 111 free pixels: 56, then 55.
        {"Vertikal verteilen", {350, 206, 120, 40}, {30, 301, 60, 81}},
    };
    const std::vector<QRect> before = bounds();
    for (const Case& c : cases) {
        const QString entry = QString::fromUtf8(c.entry);
        SCOPED_TRACE(c.entry);
        const int steps = form->Undo->Stack().index();
        chooseAlignment(second, entry);
        QRect expectedReference = before[0];
        if (entry == QStringLiteral("Horizontal verteilen"))
            expectedReference.moveLeft(120);
        EXPECT_EQ(bounds(), (std::vector<QRect>{expectedReference, c.second, c.third}));
        EXPECT_EQ(form->Undo->Stack().index(), steps + 1);
        // The marking stays, its frames and the overlays follow the instruments.
        EXPECT_EQ(marked(), (std::vector<TGXElement*>{reference, second, third}));
        for (TGXElement* element : {reference, second, third})
            EXPECT_EQ(element->EditComp->geometry(), element->geometry());

        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(bounds(), before) << "undo";
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(bounds(), (std::vector<QRect>{expectedReference, c.second, c.third})) << "redo";
        key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(bounds(), before);
        // Undo reads the instruments back in place: the marking survives it.
        ASSERT_EQ(marked().size(), 3u);
    }
}

TEST_F(AlignTest, TheMenuShowsAusrichtenOnlyForSeveralMarkedAndKeepsTheMarking) {
    auto visibleTexts = [](QMenu* menu) {
        QStringList result;
        for (QAction* action : menu->actions())
            if (action->isVisible())
                result << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return result;
    };
    auto enabledAlignments = [this] {
        QStringList result;
        for (QAction* action : panel()->AlignMenu()->actions())
            if (action->isEnabled())
                result << action->text();
        return result;
    };
    const QStringList all = {"Links",
                             "Rechts",
                             "Oben",
                             "Unten",
                             "Horizontal zentriert",
                             "Vertikal zentriert",
                             "Gleiche Breite",
                             "Gleiche Höhe",
                             "Horizontal verteilen",
                             "Vertikal verteilen"};

    // A right click on a marked instrument keeps all three marked.
    click(third->geometry().center(), {}, Qt::RightButton);
    ASSERT_TRUE(WaitUntil([this] { return panel()->ElementMenu()->isVisible(); }));
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{reference, second, third}));
    EXPECT_EQ(
        visibleTexts(panel()->ElementMenu()),
        QStringList({"Nach Vorne", "Nach Hinten", "-", "Kopieren", "Einfügen", "-", "Ausrichten"}));
    EXPECT_EQ(enabledAlignments(), all);
    panel()->ElementMenu()->close();

    // Two marked: spreading needs a third.
    click({700, 20});
    clickOn(reference);
    clickOn(second, Qt::ControlModifier);
    click(second->geometry().center(), {}, Qt::RightButton);
    ASSERT_TRUE(WaitUntil([this] { return panel()->ElementMenu()->isVisible(); }));
    EXPECT_EQ(marked(), (std::vector<TGXElement*>{reference, second}));
    EXPECT_EQ(enabledAlignments(), all.mid(0, 8));
    panel()->ElementMenu()->close();

    // A right click on an unmarked instrument marks it alone: no "Ausrichten".
    click(third->geometry().center(), {}, Qt::RightButton);
    ASSERT_TRUE(WaitUntil([this] { return panel()->ElementMenu()->isVisible(); }));
    EXPECT_EQ(marked(), std::vector<TGXElement*>{third});
    EXPECT_EQ(visibleTexts(panel()->ElementMenu()),
              QStringList({"Nach Vorne", "Nach Hinten", "-", "Kopieren", "Einfügen"}));
    panel()->ElementMenu()->close();
}

TEST_F(AlignTest, SizesGoThroughTheKindsRules) {
    // A picture shown at its natural size takes no width or height from others,
    // and right and bottom alignment use the size it really has.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString file = dir.filePath("bild.png");
    ASSERT_TRUE(image.save(file));
    auto* picture = dynamic_cast<TGXPicture*>(place(kPicture, {400, 20, 100, 100}));
    ASSERT_NE(picture, nullptr);
    picture->SetPicFile(1, file.toStdString());
    picture->SetViewMode(static_cast<int32_t>(PictureViewMode::Orig));
    picture->SetInitValue(1.0);
    const QSize natural = picture->size();
    ASSERT_NE(natural, QSize(200, 50));

    clickOn(reference);
    clickOn(picture, Qt::ControlModifier);
    chooseAlignment(picture, QStringLiteral("Gleiche Breite"));
    chooseAlignment(picture, QStringLiteral("Gleiche Höhe"));
    EXPECT_EQ(picture->size(), natural);
    chooseAlignment(picture, QStringLiteral("Rechts"));
    chooseAlignment(picture, QStringLiteral("Unten"));
    EXPECT_EQ(picture->geometry(),
              QRect(QPoint(300 - natural.width(), 150 - natural.height()), natural));
    EXPECT_EQ(picture->EditComp->geometry(), picture->geometry());
}

} // namespace
} // namespace gaugix::testing
