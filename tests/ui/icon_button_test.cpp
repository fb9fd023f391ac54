// The icon button: colours under the pointer and while pressed, the click on
// release, and the picture drawn inside a 1-pixel margin with its Alpha colour left out.
#include "ui/widgets/icon_button.h"

#include "elements/colors.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace gaugix {
namespace {

class IconButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(100, 60);
        button = new TIconButton(host.get());
        button->setGeometry(10, 10, 29, 29);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    void enter() {
        QEnterEvent event(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(button, &event);
    }
    void leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(button, &event);
    }
    QColor pixel(int x, int y) { return button->grab().toImage().pixelColor(x, y); }

    std::unique_ptr<QWidget> host;
    TIconButton* button = nullptr;
};

TEST_F(IconButtonTest, PlainPanelChangesColourOnHoverAndPress) {
    QSignalSpy clicks(button, &TIconButton::clicked);
    EXPECT_EQ(pixel(14, 14), ToQColor(0xC0C0C0));
    enter();
    EXPECT_EQ(pixel(14, 14), QColor(210, 237, 251));

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_TRUE(button->Lowered());
    EXPECT_EQ(pixel(14, 14), QColor(194, 231, 250));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_FALSE(button->Lowered());
    EXPECT_EQ(clicks.count(), 1);
    // Back to the colour it had when it went down: still under the pointer.
    EXPECT_EQ(pixel(14, 14), QColor(210, 237, 251));

    leave();
    EXPECT_EQ(pixel(14, 14), ToQColor(0xC0C0C0));
}

TEST_F(IconButtonTest, ReleaseOutsideIsNoClick) {
    QSignalSpy clicks(button, &TIconButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(14, 14));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button->Lowered());
}

TEST_F(IconButtonTest, PictureIsDrawnInsideAMarginWithoutItsAlphaColour) {
    // Left half red, right half silver: the silver half is left out.
    QPixmap picture(27, 27);
    picture.fill(QColor(192, 192, 192));
    {
        QPainter painter(&picture);
        painter.fillRect(0, 0, 13, 27, Qt::red);
    }
    button->SetAlpha(QColor(192, 192, 192));
    button->SetPicture(picture);
    enter(); // the panel colour now differs from the alpha colour
    EXPECT_EQ(pixel(0, 14), QColor(210, 237, 251)); // the margin
    EXPECT_EQ(pixel(1, 14), QColor(Qt::red));
    EXPECT_EQ(pixel(13, 14), QColor(Qt::red));
    EXPECT_EQ(pixel(20, 14), QColor(210, 237, 251)); // transparent part
}

} // namespace
} // namespace gaugix
