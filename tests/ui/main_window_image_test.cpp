// The dashboard image: the whole canvas as shown, written to the PNG file chosen
// with Ctrl+P.
#include "main_window_fixture.h"

#include "ui/dashboard_image.h"
#include "ui/run_sheet.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

class DashboardImageTest : public MainWindowFixture {
protected:
    QTemporaryDir dir;
};

TEST_F(DashboardImageTest, TheImageIsTheWholeCanvasWithTheInstrumentsColours) {
    SelectPage(0);
    TGXElement* numeric = Sample(kNumericDisplay);
    numeric->SetBckGndColor(0x0000FF); // red, as stored: $00BBGGRR
    numeric->SetLeftChecked(1200);     // beyond the visible part: the canvas grows
    form->RunSheet->FitCanvas();
    const QImage image = RenderDashboard(*form);
    EXPECT_EQ(image.size(), form->RunSheet->Canvas()->size());
    EXPECT_GT(image.width(), form->RunSheet->width());
    // The instrument's own pixels, where it sits; its background among them.
    const QImage alone = numeric->grab().toImage();
    int red = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const QColor colour = image.pixelColor(numeric->pos() + QPoint(x, y));
            ASSERT_EQ(colour, alone.pixelColor(x, y)) << x << "," << y;
            red += colour == QColor(255, 0, 0);
        }
    EXPECT_GT(red, alone.width() * alone.height() / 2);
}

TEST_F(DashboardImageTest, CtrlPWritesThePngChosenInTheSaveDialog) {
    saveAnswer = dir.filePath(QStringLiteral("bild")); // typed without extension
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().DefaultSuffix, QStringLiteral("png"));
    QImage written(dir.filePath(QStringLiteral("bild.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), form->RunSheet->Canvas()->size());
    EXPECT_TRUE(messages.isEmpty());

    saveAnswer = dir.filePath(QStringLiteral("kein/ordner/bild.png"));
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Fehler beim Speichern des Bildes.")});

    saveAnswer.clear(); // cancelled
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
} // namespace gaugix::testing
