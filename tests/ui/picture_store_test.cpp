// Decoded pictures shared between picture displays: one decode per file version
// however often it is named, a file changed on disk read again, and the budget of
// all decoded pictures held, a picture beyond it kept smaller but laid out and
// drawn at its own size.
#include "instrument_fixture.h"

#include "instruments/pictures/picture_display.h"
#include "instruments/pictures/picture_image.h"
#include "instruments/pictures/picture_store.h"

#include <QImage>

#include <filesystem>
#include <unistd.h>

namespace gaugix::testing {
namespace {

class PictureStoreTest : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        dir = (std::filesystem::temp_directory_path() /
               ("gaugix-store-" + std::to_string(::getpid())))
                  .string() +
              "/";
        std::filesystem::create_directories(dir);
        projectDir = dir;
        context.ProjectDir = &projectDir;
        ASSERT_EQ(store().BytesInUse(), 0);
    }
    void TearDown() override {
        InstrumentFixture::TearDown();
        // Every picture went with its instrument.
        EXPECT_EQ(store().BytesInUse(), 0);
        store().SetBudget(PictureStore::kDefaultBudgetBytes);
        std::filesystem::remove_all(dir);
    }

    static PictureStore& store() { return PictureStore::Instance(); }
    void makePicture(const std::string& name, int width, int height, const QColor& color) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(QString::fromStdString(dir + name)));
    }
    TGXPicture* showing(const std::string& name) {
        auto* picture = TGXPicture::CreateOnCanvas(context);
        picture->SetPicFile(1, name);
        return picture;
    }
    static QColor middle(TGXPicture* picture) {
        return picture->grab().toImage().pixelColor(picture->width() / 2, picture->height() / 2);
    }

    std::string dir;
    std::string projectDir;
};

constexpr int64_t kPictureBytes = 400 * 100 * 4;

TEST_F(PictureStoreTest, AFileNamedManyTimesIsDecodedOnce) {
    makePicture("breit.png", 400, 100, Qt::red);
    std::vector<TGXPicture*> pictures;
    for (int i = 0; i < 30; ++i)
        pictures.push_back(showing(i % 2 == 0 ? "breit.png" : dir + "breit.png"));
    EXPECT_EQ(store().BytesInUse(), kPictureBytes);
    for (TGXPicture* picture : pictures) {
        EXPECT_EQ(picture->Image(1)->Pixels(), pictures[0]->Image(1)->Pixels());
        EXPECT_EQ(picture->height(), 59);
    }
    // Named by no one any more, it is freed.
    for (TGXPicture* picture : pictures)
        picture->SetPicFile(1, "");
    EXPECT_EQ(store().BytesInUse(), 0);
}

TEST_F(PictureStoreTest, AFileChangedOnDiskIsReadAgainWhereItIsNamedAgain) {
    makePicture("bild.png", 400, 100, Qt::red);
    TGXPicture* before = showing("bild.png");
    const auto written = std::filesystem::last_write_time(dir + "bild.png");
    makePicture("bild.png", 100, 400, Qt::green);
    // Rewritten a second later, as an editor saving it would be.
    std::filesystem::last_write_time(dir + "bild.png", written + std::chrono::seconds(1));
    TGXPicture* after = showing("bild.png");
    EXPECT_EQ(after->Image(1)->PictureSize(), QSize(100, 400));
    EXPECT_EQ(middle(after), QColor(Qt::green));
    // The old version stays on show where it was read, and counts until replaced.
    EXPECT_EQ(middle(before), QColor(Qt::red));
    EXPECT_EQ(store().BytesInUse(), 2 * kPictureBytes);
    before->SetPicFile(1, "bild.png");
    EXPECT_EQ(before->Image(1)->Pixels(), after->Image(1)->Pixels());
    EXPECT_EQ(store().BytesInUse(), kPictureBytes);
}

TEST_F(PictureStoreTest, PicturesBeyondTheBudgetAreKeptSmallerOrNotAtAll) {
    store().SetBudget(kPictureBytes + kPictureBytes / 4);
    makePicture("rot.png", 400, 100, Qt::red);
    makePicture("gruen.png", 400, 100, Qt::green);
    makePicture("blau.png", 400, 100, Qt::blue);
    TGXPicture* red = showing("rot.png");
    TGXPicture* green = showing("gruen.png");
    EXPECT_EQ(red->Image(1)->Pixels()->size(), QSize(400, 100));
    // A quarter of the pixels: half the width and half the height.
    const QImage* kept = green->Image(1)->Pixels();
    ASSERT_NE(kept, nullptr);
    EXPECT_LE(kept->width(), 200);
    EXPECT_GE(kept->width(), 190);
    EXPECT_LE(store().BytesInUse(), store().Budget());
    // Laid out and drawn at its own size.
    EXPECT_EQ(green->Image(1)->PictureSize(), QSize(400, 100));
    EXPECT_EQ(green->height(), 59);
    EXPECT_EQ(green->Image(1)->TargetRect(), QRect(0, 0, 188, 47));
    EXPECT_EQ(middle(green), QColor(Qt::green));
    // Nothing worth showing is left: empty, as an unreadable file.
    TGXPicture* blue = showing("blau.png");
    EXPECT_FALSE(blue->Image(1)->HasPicture());
    EXPECT_EQ(blue->GetPicFile(1), "blau.png");
    // Room made, the same name reads it.
    red->Destroy();
    blue->SetPicFile(1, "blau.png");
    ASSERT_TRUE(blue->Image(1)->HasPicture());
    EXPECT_EQ(middle(blue), QColor(Qt::blue));
    EXPECT_LE(store().BytesInUse(), store().Budget());
}

// Far more pixels than a screen shows: kept within the limit of one picture.
TEST_F(PictureStoreTest, AHugePictureIsKeptAtTheSizeOfOnePicturesLimit) {
    makePicture("riesig.png", 4200, 2100, Qt::red);
    TGXPicture* picture = showing("riesig.png");
    ASSERT_TRUE(picture->Image(1)->HasPicture());
    EXPECT_EQ(picture->Image(1)->PictureSize(), QSize(4200, 2100));
    const QImage* kept = picture->Image(1)->Pixels();
    EXPECT_LE(kept->sizeInBytes(), PictureStore::kPictureLimitBytes);
    EXPECT_GE(kept->sizeInBytes(), PictureStore::kPictureLimitBytes * 9 / 10);
    EXPECT_EQ(kept->width(), 2 * kept->height());
    EXPECT_EQ(picture->height(), 12 + 94); // 188 / 2
    EXPECT_EQ(middle(picture), QColor(Qt::red));
}

} // namespace
} // namespace gaugix::testing
