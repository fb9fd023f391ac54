// The tab bar: placement of inactive and active tabs, the pixels of both tab faces
// and of the bar, the select handler's rules and selection on mouse-down.
#include "ui/pages/tab_bar.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace gaugix {
namespace {

// Builds a bar of five tabs in a shown host window and checks it by geometry, by grabbed pixels
// and by the indices its select handler reports. The tests depend on the handler collecting its
// calls in selections, which shows both that a selection was reported and how often. This helper
// gives the neutral colours that the pixel checks compare with.
QColor grey(int level) {
    return QColor(level, level, level);
}

class TabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(954, 60);
        // The host is the parent and deletes the bar with itself, so the plain pointer needs no
        // delete.
        bar = new TTabBar(host.get(), 5);
        bar->setGeometry(120, 0, 699, 30);
        bar->Captions = {"Ausführen", "Bearbeiten", "Konsole", "Terminal", "Schnittstelle"};
        bar->Widths.assign(5, 100);
        bar->SetColor(0xC0C0C0);
        // Runs after captions and widths are set, since the tabs are placed and labelled from
        // them.
        bar->LayoutTabs();
        bar->OnSelect = [this](TTabBar& selected) { selections.push_back(selected.ActiveIndex); };
        host->show();
        // Mouse events and grabs need the window really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    std::unique_ptr<QWidget> host;
    TTabBar* bar = nullptr;
    std::vector<int> selections;
};

TEST_F(TabBarTest, TabsStandSideBySideAndTheActiveOneIsWiderAndReachesTheTop) {
    // Each tab begins one pixel after the end of the one before: 2 + 100 + 1 = 103, then 204 and
    // so on.
    const int lefts[] = {2, 103, 204, 305, 406};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->Lefts[i], lefts[i]);
        // The active tab spreads 2 pixels to both sides and uses the full height of 30; the others
        // start 4 pixels lower, leaving 26.
        const QRect expected =
            i == 0 ? QRect(lefts[i] - 2, 0, 104, 30) : QRect(lefts[i], 4, 100, 26);
        EXPECT_EQ(bar->Tabs[i]->geometry(), expected) << "tab " << i;
        EXPECT_EQ(bar->Tabs[i]->Active, i == 0);
        EXPECT_EQ(bar->Tabs[i]->Caption, bar->Captions[i]);
    }
    bar->SetActive(3);
    EXPECT_EQ(bar->Tabs[0]->geometry(), QRect(2, 4, 100, 26));
    // 305 - 2 = 303. Tab 0 falls back to its plain place at the same time.
    EXPECT_EQ(bar->Tabs[3]->geometry(), QRect(303, 0, 104, 30));
    EXPECT_FALSE(bar->Tabs[0]->Active);
    EXPECT_TRUE(bar->Tabs[3]->Active);
}

TEST_F(TabBarTest, InactiveTabIsAGreyGradientInsideAnOutline) {
    const QImage image = bar->Tabs[1]->grab().toImage();
    ASSERT_EQ(image.size(), QSize(100, 26));
    // Column 3 stays clear of the centred caption.
    EXPECT_EQ(image.pixelColor(0, 0), grey(0x8F));
    EXPECT_EQ(image.pixelColor(99, 12), grey(0x8F));
    EXPECT_EQ(image.pixelColor(3, 25), grey(0x8F));
    EXPECT_EQ(image.pixelColor(3, 1), grey(255)); // the white fill above the gradient
    struct Row {
        int Y;
        int Level;
    };
    // 245 - 3 (y - 2) on rows 2..10; then 220 + (-15 (y - 11)) / 13, truncated toward 0.
    const Row rows[] = {{2, 245}, {6, 233}, {10, 221}, {11, 220}, {12, 219}, {17, 214}, {24, 205}};
    // Row 12 shows the truncation: -15 / 13 gives -1 and so 219, where rounding down would give
    // 218. Columns 1 and 98 lie just inside the outline at 0 and 99, so the gradient fills the
    // whole width between.
    for (const Row& row : rows) {
        EXPECT_EQ(image.pixelColor(3, row.Y), grey(row.Level)) << "row " << row.Y;
        EXPECT_EQ(image.pixelColor(1, row.Y), grey(row.Level)) << "row " << row.Y;
        EXPECT_EQ(image.pixelColor(98, row.Y), grey(row.Level)) << "row " << row.Y;
    }
    EXPECT_EQ(TTabElement::GradientLevel(24, 26), 205);
}

TEST_F(TabBarTest, ActiveTabIsWhiteWithoutABottomLine) {
    const QImage image = bar->Tabs[0]->grab().toImage();
    ASSERT_EQ(image.size(), QSize(104, 30));
    EXPECT_EQ(image.pixelColor(0, 15), grey(0x8F));
    EXPECT_EQ(image.pixelColor(50, 0), grey(0x8F));
    EXPECT_EQ(image.pixelColor(103, 15), grey(0x8F));
    // Row 29 is the tab's last and is white, so the tab hides the bar's bottom line and looks
    // joined to the page.
    EXPECT_EQ(image.pixelColor(3, 29), grey(255));
    EXPECT_EQ(image.pixelColor(3, 5), grey(255));
}

TEST_F(TabBarTest, BarHasItsColourAndALineAlongTheBottom) {
    // With tab 2 active, tab 0 begins at column 2. While active it would begin at 0 and cover the
    // column checked at the end.
    bar->SetActive(2);
    const QImage image = bar->grab().toImage();
    // Column 650 is clear of the tabs, the last of which ends before 506.
    EXPECT_EQ(image.pixelColor(650, 10), grey(0xC0));
    EXPECT_EQ(image.pixelColor(650, 29), grey(0x8F));
    // Left of the first tab the bar shows through.
    EXPECT_EQ(image.pixelColor(1, 10), grey(0xC0));
}

TEST_F(TabBarTest, SetActiveRules) {
    // Five tabs allow 0 to 4; an index outside that changes nothing and is not reported.
    bar->SetActive(5);
    bar->SetActive(-1);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(bar->ActiveIndex, 0);

    // The active index again still reports, so a page switch can run again.
    bar->SetActive(0);
    bar->SetActive(2);
    bar->SetActive(2);
    EXPECT_EQ(selections, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(bar->ActiveIndex, 2);
    EXPECT_TRUE(bar->Tabs[2]->Active);
}

TEST_F(TabBarTest, MouseDownSelectsAnotherTabAtOnceAndIgnoresTheActiveOne) {
    // A press on the active tab is not reported, unlike SetActive(0) called from code, so the
    // mouse handling itself must leave this case out.
    QTest::mousePress(bar->Tabs[0], Qt::LeftButton, {}, QPoint(50, 15));
    QTest::mouseRelease(bar->Tabs[0], Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_TRUE(selections.empty());

    QTest::mousePress(bar->Tabs[4], Qt::LeftButton, {}, QPoint(50, 15));
    // Before any release.
    EXPECT_EQ(selections, std::vector<int>{4});
    EXPECT_EQ(bar->ActiveIndex, 4);
    QTest::mouseRelease(bar->Tabs[4], Qt::LeftButton, {}, QPoint(50, 15));
    // Still a single entry: the release does not select a second time.
    EXPECT_EQ(selections, std::vector<int>{4});
}

} // namespace
} // namespace gaugix
