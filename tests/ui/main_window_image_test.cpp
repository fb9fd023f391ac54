// The dashboard image: the whole canvas as shown, written to the PNG file chosen
// with Ctrl+P.
#include "main_window_fixture.h"

#include "ui/pages/run_sheet.h"
#include "ui/project/dashboard_image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace gaugix::testing {
namespace {

// Renders the whole canvas to an image, compares it pixel by pixel with an instrument, and then
// saves images both by key press and by direct call. RenderDashboard supplies the picture, and
// WriteImageFile takes a picture with a file name and answers with an empty string on success or a
// complete German message on failure. The save dialog is answered from saveAnswer, and what the
// user would be told collects in messages. Each test gets a new temporary directory, so a listing
// of it shows what that one test left behind.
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
    // Two equally blank pictures would also match, so pure red pixels are counted and must make up
    // more than half of the instrument.
    int red = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const QColor colour = image.pixelColor(numeric->pos() + QPoint(x, y));
            // The fatal form stops at the first differing pixel instead of reporting thousands.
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
    // The name was given as "bild", so this file exists only if the suffix was appended.
    QImage written(dir.filePath(QStringLiteral("bild.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), form->RunSheet->Canvas()->size());
    EXPECT_TRUE(messages.isEmpty());

    saveAnswer = dir.filePath(QStringLiteral("kein/ordner/bild.png"));
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    // Comparing the whole list also shows that the successful save before it added no message.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Fehler beim Speichern des Bildes %1: Der "
                                                   "Ordner existiert nicht.")
                                        .arg(saveAnswer)});

    saveAnswer.clear(); // cancelled
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(messages.size(), 1);
}

// A picture that cannot be written is reported with its reason, and an older
// picture of the same name stays as it was.
TEST_F(DashboardImageTest, AFailedWriteNamesTheReasonAndKeepsTheOldPicture) {
    const QString target = dir.filePath(QStringLiteral("bild.png"));
    QImage old(40, 30, QImage::Format_RGB32);
    old.fill(Qt::green);
    ASSERT_TRUE(old.save(target));
    // The file is opened again by name for each case, so a replaced file would be noticed as well
    // as a changed one.
    QFile oldFile(target);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = oldFile.readAll();
    oldFile.close();

    QImage small(20, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    // Wider than a PNG may be, yet small in memory.
    QImage wide(1'000'001, 1, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    struct Case {
        const char* what;
        QImage image;
        QString fileName;
        // In bytes. A limit of 10 leaves room for the 8-byte PNG signature and 2 bytes more, so
        // the write has to break off.
        rlim_t sizeLimit; // 0: none
        QString reason;
    } cases[] = {
        {"too wide", wide, target, 0,
         QStringLiteral("Das Bild ist mit 1000001 × 1 Pixel zu groß für PNG (höchstens 1000000 "
                        "Pixel je Seite)")},
        {"file size limit", small, target, 10, QStringLiteral("Die Datei ist zu groß")},
        {"a device", small, QStringLiteral("/dev/full"), 0,
         QStringLiteral("Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        // The default action of SIGXFSZ ends the process; ignored, the write beyond the limit
        // fails with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.sizeLimit != 0) {
            // Lowering the soft limit alone lets an unprivileged process raise it again
            // afterwards.
            limit.rlim_cur = c.sizeLimit;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        // The limit holds for the whole process, so the result is kept and checked after the limit
        // is restored; a failure report might otherwise hit it too.
        const QString message = WriteImageFile(c.image, c.fileName);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(
            message,
            QStringLiteral("Fehler beim Speichern des Bildes %1: %2.").arg(c.fileName, c.reason));
        ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(oldFile.readAll(), oldBytes);
        oldFile.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bild.png")})
            << "no temporary file is left";
    }
    // The target that survived the failures can still be overwritten. Pixel (5, 5) lies inside
    // both pictures, green in the old one and red in the new.
    EXPECT_EQ(WriteImageFile(small, target), QString());
    EXPECT_EQ(QImage(target).pixelColor(5, 5), QColor(Qt::red));
}

} // namespace
} // namespace gaugix::testing
