// The property panel in the whole program, keys and mouse through the window: a
// picture display's size typed in the modes that leave it free, and the position
// and size rows following the instrument through arrow keys, drags, undo and redo.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/instrument_kinds.h"
#include "instruments/pictures/picture_display.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

class PanelFollowsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(form->EditPanel->EditMode());
    }

    QWidget* canvas() { return form->RunSheet->Canvas(); }
    QPoint inWindow(QPoint canvasPoint) { return canvas()->mapTo(form.get(), canvasPoint); }
    // Every event is followed by a pass of the event loop, as between a user's
    // keys: the undo checkpoint of a key let go runs there.
    void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    void clickOn(TGXElement* element) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          inWindow(element->geometry().center()));
        settle();
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, inWindow(from));
        QPoint at = from;
        while (at != to) {
            const QPoint rest = to - at;
            at += QPoint(std::clamp(rest.x(), -4, 4), std::clamp(rest.y(), -4, 4));
            QTest::mouseMove(form->windowHandle(), inWindow(at));
        }
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, inWindow(to));
        settle();
    }
    // To the control with the keyboard focus, as a real key goes.
    void key(int code, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = form->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form.get(), static_cast<Qt::Key>(code),
                        modifiers);
        settle();
    }
    void shortcut(int code, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(form.get(), static_cast<Qt::Key>(code), modifiers);
        settle();
    }
    // Clicks into the field, replaces its text key by key and presses Enter.
    void type(QLineEdit* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        for (QChar c : text) {
            QTest::keyClick(field, c.toLatin1());
            settle();
        }
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    // The "Position" and "Abmaße" rows of the shown listing.
    TEEEIntPaar* row(int which) {
        std::vector<TEEEIntPaar*> rows;
        for (TEEEintrag* entry : TPropertyEditor::Listing(TPropertyEditor::CurrentKind)->Entries)
            if (entry->ShowsGeometry)
                rows.push_back(dynamic_cast<TEEEIntPaar*>(entry));
        return rows.size() == 2 ? rows[which] : nullptr;
    }
    TEEEIntPaar* positionRow() { return row(0); }
    TEEEIntPaar* sizeRow() { return row(1); }
    bool panelShows(TGXElement* element) {
        return form->PanelProperties->isVisible() && TPropertyEditor::CurrentElement() == element;
    }
    // What the two rows show, as a rectangle.
    QRect shown() {
        return {positionRow()->Edit1()->text().toInt(), positionRow()->Edit2()->text().toInt(),
                sizeRow()->Edit1()->text().toInt(), sizeRow()->Edit2()->text().toInt()};
    }

    QTemporaryDir dir;
};

// Picture 400 x 100 with frame width 6; before each case the instrument is
// 200 x 200 and then placed by the chosen mode. A read-only field takes no key.
TEST_F(PanelFollowsTest, PictureSizeIsTypedInTheModesThatLeaveItFree) {
    const QString file = dir.filePath("breit.png");
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file));
    form->Tools->AddButtons[kPicture - 1]->click();
    auto* picture = dynamic_cast<TGXPicture*>(Elements().back());
    ASSERT_NE(picture, nullptr);
    picture->SetPicFile(1, file.toStdString());
    picture->SetLeftChecked(420);
    picture->SetTopChecked(300);
    clickOn(picture);
    ASSERT_TRUE(panelShows(picture));
    auto* modes = TPropertyEditor::Listing(kPicture)->Entries[5]->findChild<QComboBox*>();
    ASSERT_NE(modes, nullptr);

    struct Case {
        int Mode;
        bool Height; // typed into "Höhe", else into "Breite"
        const char* Typed;
        bool Editable;
        QSize Result;
    };
    const Case cases[] = {
        {0, false, "300", true, {300, 200}},  {0, true, "150", true, {200, 150}},
        {1, false, "250", true, {250, 200}},  {1, true, "90", true, {200, 90}},
        {2, false, "412", true, {412, 112}},  {2, true, "300", false, {200, 59}},
        {3, true, "112", true, {412, 112}},   {3, false, "300", false, {764, 200}},
        {4, false, "300", false, {412, 112}}, {4, true, "300", false, {412, 112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.Mode << " typed " << c.Typed);
        modes->setCurrentIndex(1); // stretch keeps any size
        picture->SetWidthChecked(200);
        picture->SetHeightChecked(200);
        modes->setCurrentIndex(c.Mode);
        settle();
        QLineEdit* field = c.Height ? sizeRow()->Edit2() : sizeRow()->Edit1();
        EXPECT_EQ(field->isReadOnly(), !c.Editable);
        type(field, QString::fromLatin1(c.Typed));
        EXPECT_EQ(picture->size(), c.Result);
        EXPECT_EQ(shown(), QRect(QPoint(420, 300), c.Result));
    }
    // The size typed last is what the project holds.
    saveAnswer = dir.filePath("bild.gaux");
    form->SaveAsClick();
    QFile saved(saveAnswer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("viewMode orig\r\nposition x=420 y=300\r\nsize x=412 "
                                         "y=112\r\n"));
}

TEST_F(PanelFollowsTest, PositionAndSizeFollowKeysDragsUndoAndRedo) {
    TGXElement* numeric = Sample(kNumericDisplay);
    ASSERT_NE(numeric, nullptr);
    const std::vector<TGXElement*> all = Elements();
    for (TGXElement* element : all)
        if (element != numeric)
            element->Destroy();
    numeric->SetLeftChecked(100);
    numeric->SetTopChecked(200);
    form->Undo->Clear();
    const QSize size = numeric->size();
    clickOn(numeric);
    ASSERT_TRUE(panelShows(numeric));
    EXPECT_EQ(shown(), QRect(QPoint(100, 200), size));

    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(numeric->pos(), QPoint(110, 210));
    EXPECT_EQ(shown(), QRect(QPoint(110, 210), size));

    // Undo and redo keep the panel on the instrument, with its values.
    shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeric->pos(), QPoint(110, 200));
    ASSERT_TRUE(panelShows(numeric));
    EXPECT_EQ(shown(), QRect(QPoint(110, 200), size));
    shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), QRect(QPoint(100, 200), size));
    shortcut(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown(), QRect(QPoint(110, 200), size));
    // A size typed and undone.
    type(sizeRow()->Edit1(), "260");
    EXPECT_EQ(numeric->width(), 260);
    clickOn(numeric); // the focus back on the canvas, where Ctrl+Z is undo
    shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeric->size(), size);
    EXPECT_EQ(shown(), QRect(QPoint(110, 200), size));

    // After typing in the panel, a click on the instrument gives the arrow keys
    // back to it.
    clickOn(numeric);
    key(Qt::Key_Left);
    EXPECT_EQ(numeric->pos(), QPoint(100, 200));
    EXPECT_EQ(shown(), QRect(QPoint(100, 200), size));

    // A drag closes the panel; opened again it shows where the drag ended.
    const QPoint from = numeric->geometry().center();
    drag(from, from + QPoint(33, 21));
    EXPECT_EQ(numeric->pos(), QPoint(133, 221));
    clickOn(numeric);
    ASSERT_TRUE(panelShows(numeric));
    EXPECT_EQ(shown(), QRect(QPoint(133, 221), size));
}

} // namespace
} // namespace gaugix::testing
