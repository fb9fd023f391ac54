// The picture display: pictures generated into a temporary project directory,
// selected by value, placed by the view modes, drawn (checked on grabbed pixels),
// its property listing and its project file section.
#include "instrument_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/pictures/picture_display.h"
#include "instruments/pictures/picture_image.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace gaugix::testing {
namespace {

// Drives a picture display through its public setters and checks what follows: computed sizes,
// widget geometry and the colours of single grabbed pixels. The fixture gives each test a fresh
// display whose project directory is a temporary folder; tests write images there, name them
// through SetPicFile, and pick one by value through select(). The property listing is shared per
// kind of instrument and reached by fixed row numbers, so it shows an instrument's state only
// after ShowElement has been called for it. Tests that call DestroyAll must assign `picture`
// again, because the old pointer is dead from then on.
const QColor kPureRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(0x80, 0x80, 0x80);

// Colours through JPEG come back close, not exact.
bool near(const QColor& a, const QColor& b, int tolerance = 24) {
    // Each channel is compared on its own and the limit is inclusive: with 24, a blue of 231 still
    // passes for 255 and 230 does not. Alpha is ignored.
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string describeColor(const QColor& color) {
    return color.name().toStdString();
}

class PictureDisplayTest : public InstrumentFixture {
protected:
    // The order matters: the directory has to exist and be entered in the context before the
    // display is created from that context. The context keeps the address of the member
    // projectDir, not of a local string.
    void SetUp() override {
        InstrumentFixture::SetUp();
        // The process id keeps test programs running side by side out of each other's files. The
        // closing slash is needed because file names are appended directly to `dir`.
        dir = (std::filesystem::temp_directory_path() /
               ("gaugix-picture-" + std::to_string(::getpid())))
                  .string() +
              "/";
        // Tests of one process share this path, and a run that broke off may have left files in
        // it, so each test starts from an empty directory.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        projectDir = dir;
        context.ProjectDir = &projectDir;
        picture = TGXPicture::CreateOnCanvas(context);
    }
    void TearDown() override {
        // The fixture is taken down first, while the pictures' directory is still there.
        InstrumentFixture::TearDown();
        std::filesystem::remove_all(dir);
    }

    // A picture file in the project directory, all one colour, or the left quarter
    // in `left` when given (to see which part a mode cuts off).
    std::string makePicture(const std::string& name, int width, int height, const QColor& color,
                            const QColor& left = QColor()) {
        // The suffix of `name` decides the format that QImage::save writes. The bare name is
        // returned so that the call can stand as an argument of SetPicFile.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        // A default QColor is invalid and means no second colour. The quarter is an integer
        // division, 400 / 4 = 100 columns, and the inner block ends the painter before the image
        // is saved.
        if (left.isValid()) {
            QPainter painter(&image);
            painter.fillRect(0, 0, width / 4, height, left);
        }
        // An ASSERT would not compile here, as it returns without a value; a failed save is
        // reported and the test goes on.
        EXPECT_TRUE(image.save(QString::fromStdString(dir + name)));
        return name;
    }

    // The colour of the instrument's pixel as drawn.
    QColor pixel(int x, int y) const { return picture->grab().toImage().pixelColor(x, y); }

    // Setting the value and updating the display are two calls; tests look at the result only
    // after both.
    void select(double value) {
        picture->SetValue(value);
        picture->UpdateDisplay();
    }

    // There is one listing for the kind, not one per instrument. After ShowElement(other) the
    // helpers below therefore return rows that describe the other display.
    TEEListing* listing() const { return TPropertyEditor::Listing(kPicture); }
    // Row 8 holds width and height. The cast gives null if the row order changes, and callers use
    // the result unchecked, so this index must follow the order checked in
    // ListingHasTheRowsInOrder.
    TEEEIntPaar* sizeEntry() const { return dynamic_cast<TEEEIntPaar*>(listing()->Entries[8]); }
    // `k` counts from 1 like the picture numbers: row 10 is the quantity, so pictures 1 to 10 are
    // in rows 11 to 20.
    TEEEintrag* fileEntry(int k) const { return listing()->Entries[10 + k]; }

    std::string dir;
    std::string projectDir;
    // Not owned here: the instrument goes with the fixture's elements, and DestroyAll leaves this
    // pointer dangling until it is set again.
    TGXPicture* picture = nullptr;
};

TEST_F(PictureDisplayTest, NewPictureDisplayHasItsDefaults) {
    EXPECT_EQ(picture->Kind, kPicture);
    EXPECT_EQ(picture->Input.InputKind, kInputExpression);
    EXPECT_TRUE(picture->IsDisplay);
    EXPECT_FALSE(picture->Streams);
    EXPECT_FALSE(picture->EditOnly);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->size(), QSize(200, 200));
    // The value is still 0, which hides the display once it is selected, yet the new display is
    // visible with picture 1, in line with its initial value of 1.
    EXPECT_EQ(picture->InitValue, 1.0);
    EXPECT_EQ(picture->Value(), 0.0);
    EXPECT_EQ(picture->Current(), 1);
    EXPECT_EQ(picture->GetPicQty(), 1);
    EXPECT_EQ(picture->GetViewMode(), 2);
    EXPECT_EQ(picture->GetFrameWidth(), 6);
    EXPECT_EQ(picture->GetFrameColor(), 0xC0C0C0u);
    // The frame is taken off on both sides: 200 - 2 * 6 = 188.
    EXPECT_EQ(picture->InnerPanel()->geometry(), QRect(6, 6, 188, 188));
    EXPECT_EQ(picture->CaptionLabel()->pos(), QPoint(4, 2));
    EXPECT_EQ(picture->CaptionLabel()->parentWidget(), picture->InnerPanel());
    EXPECT_EQ(picture->CaptionLabel()->text(), "");
    EXPECT_EQ(picture->CaptionLabel()->palette().color(QPalette::WindowText), kGreen);
    for (int k = 1; k <= kMaxPictures; ++k) {
        EXPECT_FALSE(picture->Image(k)->HasPicture());
        // isVisibleTo asks whether the image would show if the instrument did, so the answer does
        // not depend on the instrument's own visibility.
        EXPECT_EQ(picture->Image(k)->isVisibleTo(picture), k == 1) << k;
        EXPECT_EQ(picture->GetPicFile(k), "");
    }
    // Empty, it shows the panel's grey inside its frame.
    EXPECT_EQ(pixel(100, 100), kGrey);
    EXPECT_EQ(pixel(1, 1), QColor(0xC0, 0xC0, 0xC0));
}

// Each format by its bare name from the project directory; fixed width makes the
// 400 x 100 picture 188 wide, so the instrument is 12 + 47 high.
TEST_F(PictureDisplayTest, LoadsPngBmpAndJpegByBareNameFromTheProjectDirectory) {
    for (const char* name : {"bild.png", "bild.bmp", "bild.jpg", "bild.jpeg"}) {
        SCOPED_TRACE(name);
        // A new display for each format starts at 200 x 200 and empty, so a size or picture left
        // from the previous format cannot make this one pass.
        elements.DestroyAll();
        picture = TGXPicture::CreateOnCanvas(context);
        picture->SetPicFile(1, makePicture(name, 400, 100, kBlue));
        EXPECT_EQ(picture->GetPicFile(1), name);
        ASSERT_TRUE(picture->Image(1)->HasPicture());
        EXPECT_EQ(picture->Image(1)->PictureSize(), QSize(400, 100));
        EXPECT_EQ(picture->size(), QSize(200, 59));
        EXPECT_EQ(picture->InnerPanel()->geometry(), QRect(6, 6, 188, 47));
        EXPECT_TRUE(near(pixel(10, 10), kBlue)) << describeColor(pixel(10, 10));
        EXPECT_TRUE(near(pixel(190, 50), kBlue)) << describeColor(pixel(190, 50));
    }
    // A name with a directory part is read as it stands.
    makePicture("absolut.png", 100, 100, kPureRed);
    picture->SetPicFile(1, dir + "absolut.png");
    EXPECT_TRUE(picture->Image(1)->HasPicture());
    EXPECT_EQ(picture->PicturePath("a.png"), dir + "a.png");
    EXPECT_EQ(picture->PicturePath("/tmp/a.png"), "/tmp/a.png");
}

TEST_F(PictureDisplayTest, MissingOrUnreadableFilesLeaveThePictureEmptyAndKeepTheirNames) {
    {
        std::ofstream text(dir + "text.png");
        text << "kein Bild";
    }
    {
        // The first bytes of a real PNG, cut off.
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(kPureRed);
        image.save(QString::fromStdString(dir + "ganz.png"));
        std::filesystem::copy_file(dir + "ganz.png", dir + "halb.png");
        // 60 bytes keep the PNG signature and the header chunk (8 + 25 = 33 bytes) but cut the
        // pixel data. The size can still be read from such a file while decoding it fails.
        std::filesystem::resize_file(dir + "halb.png", 60);
    }
    std::filesystem::create_directory(dir + "ordner.png");
    // A pipe would block a reader that waits for its end.
    ASSERT_EQ(::mkfifo((dir + "rohr.png").c_str(), 0600), 0);

    for (const char* name : {"fehlt.png", "text.png", "halb.png", "ordner.png", "rohr.png", ""}) {
        // A readable picture is loaded before each bad name. Without it the image would be empty
        // from the start, and the checks would not show that a failed read clears the old picture.
        picture->SetPicFile(1, "ganz.png");
        ASSERT_TRUE(picture->Image(1)->HasPicture());
        picture->SetPicFile(1, name);
        EXPECT_FALSE(picture->Image(1)->HasPicture()) << name;
        EXPECT_EQ(picture->GetPicFile(1), name);
        EXPECT_EQ(pixel(100, 100), kGrey) << name;
    }
    picture->SetPicFile(1, "fehlt.png");
    EXPECT_NE(SaveAll().find("picFile1 \"fehlt.png\"\r\n"), std::string::npos);
}

// Three pictures of one shape, red, green and blue; the value picks one, rounding
// up what lies between, and 0 hides the instrument.
TEST_F(PictureDisplayTest, ValueSelectsThePictureAndZeroHides) {
    // Square pictures in the default fixed width mode give a panel of 188 x 188, so the instrument
    // stays at 200 x 200 and the same pixel can be checked for each selection.
    picture->SetPicQty(3);
    picture->SetPicFile(1, makePicture("1.png", 100, 100, kPureRed));
    picture->SetPicFile(2, makePicture("2.png", 100, 100, kGreen));
    picture->SetPicFile(3, makePicture("3.png", 100, 100, kBlue));
    ASSERT_EQ(picture->size(), QSize(200, 200));
    const QColor colors[] = {QColor(), kPureRed, kGreen, kBlue};
    // Between whole numbers the value goes up, 1.2 to 2, but a tiny excess such as 1.0000005 still
    // counts as 1. Values above the quantity take the last picture, 9 to 3, and negative ones hide
    // like 0. The repeated 0 followed by 2 checks that hiding twice does not keep the display from
    // coming back.
    const struct {
        double value;
        int selected; // 0: hidden
    } cases[] = {{0, 0}, {0.5, 1}, {1, 1}, {1.0000005, 1}, {1.2, 2}, {2, 2}, {2.7, 3},
                 {9, 3}, {-3, 0},  {1, 1}, {0, 0},         {0, 0},   {2, 2}};
    for (const auto& c : cases) {
        select(c.value);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(picture->isVisible(), c.selected != 0);
        // Hiding by value goes along with the EditOnly flag, so the two have to change together.
        EXPECT_EQ(picture->EditOnly, c.selected == 0);
        if (c.selected == 0)
            continue;
        EXPECT_EQ(picture->Current(), c.selected);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(picture->Image(k)->isVisibleTo(picture), k == c.selected) << k;
        EXPECT_EQ(pixel(100, 100), colors[c.selected]);
    }
    // Fewer pictures in use: the one on show stays until the next selection, which
    // takes the last picture in use for anything beyond.
    picture->SetPicQty(2);
    EXPECT_EQ(picture->Current(), 2);
    select(3);
    EXPECT_EQ(picture->Current(), 2);
    // Ordered comparisons with NaN are false, so it needs a defined outcome of its own: it hides
    // the instrument as 0 does. The preceding selection left it visible, which makes the check
    // meaningful.
    select(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(picture->isVisible());
}

// A selected picture is laid out for the instrument's size of the moment, even when
// the instrument was resized while another picture was on show.
TEST_F(PictureDisplayTest, SelectedPictureFitsTheCurrentSize) {
    picture->SetViewMode(1);
    picture->SetPicQty(2);
    picture->SetPicFile(1, makePicture("1.png", 50, 50, kPureRed));
    picture->SetPicFile(2, makePicture("2.png", 50, 50, kGreen));
    // The grab makes picture 1 draw itself at the old size. Anything kept from that drawing would
    // be wrong when the picture is selected again after the resize.
    EXPECT_EQ(pixel(190, 190), kPureRed); // drawn at 188 x 188 once
    picture->SetWidthChecked(300);
    picture->SetHeightChecked(100);
    select(2);
    // The panel is 300 - 12 = 288 by 100 - 12 = 88. The pixel (290, 90) checked next lies inside
    // it, near the corner, where an image still 188 wide would not reach.
    EXPECT_EQ(picture->Image(2)->geometry(), QRect(0, 0, 288, 88));
    EXPECT_EQ(pixel(290, 90), kGreen);
    select(1);
    EXPECT_EQ(pixel(290, 90), kPureRed); // and now at 288 x 88
}

TEST_F(PictureDisplayTest, ViewModesAdaptTheSizeAndPlaceThePicture) {
    struct Case {
        int mode;
        QSize pictureSize;
        // The instrument's size includes the frame, while `image` is relative to the inner panel.
        // The point in `painted` is relative to the instrument again.
        QSize instrument;
        QRect image;
        QPoint painted; // an inner pixel near the picture's right and bottom edge
    };
    // Fit takes the larger of the two scales, max(188 / 400, 188 / 100) = 1.88, giving 752 x 188.
    // The point (192, 192) is then column 186 of the image, which comes from column 98 of the file
    // and so lies in its red quarter of 100 columns. Under stretch the red part is only 47 wide,
    // so the same point is blue.
    const Case cases[] = {
        // fit: 752 x 188, the panel covered; only the red left quarter of it shows
        {0, {400, 100}, {200, 200}, {0, 0, 752, 188}, {192, 192}},
        // stretch: over the whole panel
        {1, {400, 100}, {200, 200}, {0, 0, 188, 188}, {192, 192}},
        // fixed width: 12 + 188 / 4
        {2, {400, 100}, {200, 59}, {0, 0, 188, 47}, {190, 50}},
        // fixed height: 12 + 0,25 * 188
        {3, {100, 400}, {59, 200}, {0, 0, 47, 188}, {50, 190}},
        // natural size
        {4, {320, 240}, {332, 252}, {0, 0, 320, 240}, {325, 245}},
        // a smaller picture is enlarged to fill the width
        {2, {100, 25}, {200, 59}, {0, 0, 188, 47}, {190, 50}},
        // natural size never scales
        {4, {40, 30}, {52, 42}, {0, 0, 40, 30}, {45, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        elements.DestroyAll();
        picture = TGXPicture::CreateOnCanvas(context);
        // The mode has to be set before the file. Loaded in the default fixed width mode, the 400
        // x 100 picture would already have made the instrument 59 high, and fit and stretch would
        // then keep that height instead of the expected 200.
        picture->SetViewMode(c.mode);
        const std::string name = "modus" + std::to_string(c.mode) + ".png";
        picture->SetPicFile(
            1, makePicture(name, c.pictureSize.width(), c.pictureSize.height(), kBlue, kPureRed));
        EXPECT_EQ(picture->size(), c.instrument);
        EXPECT_EQ(picture->Image(1)->geometry(), c.image);
        // Only fit cuts the picture: its red left quarter covers the panel.
        const QColor painted = pixel(c.painted.x(), c.painted.y());
        EXPECT_EQ(painted, c.mode == 0 ? kPureRed : kBlue) << describeColor(painted);
    }
}

TEST_F(PictureDisplayTest, ChangingTheModeOrTheFrameReadaptsTheSize) {
    picture->SetPicFile(1, makePicture("breit.png", 400, 100, kBlue));
    ASSERT_EQ(picture->size(), QSize(200, 59));
    picture->SetViewMode(4);
    // Natural size adds the frame to the file's own size: 400 + 12 by 100 + 12.
    EXPECT_EQ(picture->size(), QSize(412, 112));
    picture->SetViewMode(3);
    picture->SetHeightChecked(62);
    EXPECT_EQ(picture->size(), QSize(212, 62)); // 12 + 4 * 50
    // A thinner frame keeps the outer height of 62 and makes the panel higher, 60 instead of 50,
    // so the computed width has to grow as well.
    picture->SetFrameWidth(1);
    EXPECT_EQ(picture->size(), QSize(242, 62)); // 2 + 4 * 60
    picture->SetViewMode(2);
    picture->SetWidthChecked(402);
    // The panel is 402 - 2 = 400 wide, so it is 400 / 4 = 100 high, plus 2 for the frame.
    EXPECT_EQ(picture->size(), QSize(402, 102));
    // Fit and stretch leave the size to the user.
    picture->SetViewMode(0);
    picture->SetHeightChecked(300);
    EXPECT_EQ(picture->size(), QSize(402, 300));
    // A height beyond 9000 is refused, without looping.
    picture->SetViewMode(2);
    picture->SetWidthChecked(8000);
    EXPECT_EQ(picture->size(), QSize(8000, 2002)); // 2 + 1999,5 rounded to even
    picture->SetViewMode(3);
    // The width is computed from the already rounded height: (2002 - 2) * 4 + 2 = 8002. Switching
    // modes therefore need not return to the 8000 that was set.
    EXPECT_EQ(picture->size(), QSize(8002, 2002));
    picture->SetHeightChecked(9000);
    // The height is accepted although the width that belongs to it, (9000 - 2) * 4 + 2 = 35994, is
    // not. The old width stays, and the shape is no longer that of the picture.
    EXPECT_EQ(picture->size(), QSize(8002, 9000)); // 35994 wide is refused
}

// Init 0 while editing: picture 1 stays on show; off the edit page the instrument
// hides, and a later value of 1 brings it back.
TEST_F(PictureDisplayTest, InitialValueZeroHidesOnlyOutsideEditing) {
    // The display from SetUp was created before the context had an edit panel, so it is replaced
    // by one created with the panel in place.
    elements.DestroyAll();
    auto& editPanel = *new TEditPanel(canvas, elements, nullptr); // the canvas owns it
    context.EditPanel = &editPanel;
    picture = TGXPicture::CreateOnCanvas(context);
    editPanel.SetEditMode(true);
    picture->SetPicQty(2);
    picture->SetPicFile(1, makePicture("1.png", 100, 100, kPureRed));
    picture->SetPicFile(2, makePicture("2.png", 100, 100, kGreen));
    // Picture 2 is put on show first, so that the return to picture 1 below is a real change.
    select(2);
    ASSERT_EQ(picture->Current(), 2);

    // In edit mode an initial value of 0 only marks the instrument EditOnly and goes back to
    // picture 1; it stays visible so that it can still be edited.
    picture->SetInitValue(0);
    EXPECT_TRUE(picture->EditOnly);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->Current(), 1);

    editPanel.SetEditMode(false); // the run page
    // Leaving edit mode is followed by this call on the element list, which shows or hides the
    // instruments marked EditOnly.
    elements.SetEditOnlyVisible(false);
    EXPECT_FALSE(picture->isVisible());
    elements.SetEditOnlyVisible(true); // the compile state shows it
    EXPECT_TRUE(picture->isVisible());
    // Hidden once more, so that the visibility checked next must come from selecting the value 1.
    elements.SetEditOnlyVisible(false);

    select(1);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->EditOnly);
    EXPECT_EQ(pixel(100, 100), kPureRed);
    // "Werte löschen" goes back to the initial value.
    picture->ResetValue();
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(PictureDisplayTest, CaptionShowsNameAndInputAsChosen) {
    picture->SetDenom("Ventil");
    picture->SetSource("#3");
    // The equals sign belongs to the input part: it stays when the name is off and goes when the
    // input is off.
    const struct {
        bool showName, showSource;
        const char* caption;
    } cases[] = {{true, true, "Ventil=#3"},
                 {true, false, "Ventil"},
                 {false, true, "=#3"},
                 {false, false, ""}};
    for (const auto& c : cases) {
        picture->SetShowName(c.showName);
        picture->SetShowSource(c.showSource);
        EXPECT_EQ(picture->CaptionLabel()->text(), c.caption);
        EXPECT_EQ(picture->CaptionLabel()->pos(), QPoint(4, 2));
    }
    // The caption is drawn over the picture in its colour.
    picture->SetPicFile(1, makePicture("schwarz.png", 188, 188, Qt::black));
    picture->SetFont(FontRecord{"DejaVu Sans", 20, 0x00FF00, kFontBold});
    picture->SetShowName(true);
    const QImage shown = picture->grab().toImage();
    bool green = false;
    // The caption sits at (4, 2) in the panel and the panel at (6, 6) in the instrument, so the
    // search starts at (10, 8). One pixel is enough, and the wide tolerance of 60 allows for
    // softened edges of the letters.
    for (int y = 8; y < 8 + picture->CaptionLabel()->height() && !green; ++y)
        for (int x = 10; x < 10 + picture->CaptionLabel()->width() && !green; ++x)
            green = near(shown.pixelColor(x, y), kGreen, 60);
    EXPECT_TRUE(green);
}

TEST_F(PictureDisplayTest, ListingHasTheRowsInOrder) {
    std::vector<std::string> rows;
    for (TEEEintrag* entry : listing()->Entries)
        rows.push_back(describe(entry));
    // Other tests reach rows by their position in this list: 5 for the mode, 8 for the size, 10
    // for the quantity, 11 to 20 for the files and 21 for the line after them. A row added or
    // moved here means changing those numbers too.
    std::vector<std::string> expected = {
        "TEEETitel Bildanzeige",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingangUAuswahl Eingang|Zeigen|=",
        "TEEELinie",
        "TEEEAuswahlbox Bildmodus",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Abmaße|Breite|Höhe",
        "TEEELinie",
        "TEEEIntFeld Anzahl Bilder",
    };
    // The ten file rows are in the listing even though a new display uses one picture; unused rows
    // are hidden, not left out.
    for (int k = 1; k <= 10; ++k)
        expected.push_back("TEEEBildDatei Bilddatei (=" + std::to_string(k) + ")");
    for (const char* row :
         {"TEEELinie", "TEEERealFeld Anfangswert", "TEEELinie", "TEEEFont Schriftart",
          "TEEEFarbe Rahmenfarbe", "TEEEIntFeld Rahmenbreite", "TEEELinie", "TEEEBeschreibung"})
        expected.push_back(row);
    EXPECT_EQ(rows, expected);

    auto* modes = listing()->Entries[5]->findChild<QComboBox*>();
    ASSERT_NE(modes, nullptr);
    QStringList items;
    for (int i = 0; i < modes->count(); ++i)
        items << modes->itemText(i);
    // The position of an entry is the number of the view mode, from 0 for fit to 4 for natural
    // size, so the order must not change on its own.
    EXPECT_EQ(items, (QStringList{"Einpassen", "Strecken", "Feste Breite", "Feste Höhe",
                                  "Originalgröße"}));
    auto* description = dynamic_cast<TEEEBeschreibung*>(listing()->Entries.back());
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 220);
    EXPECT_EQ(description->Text(),
              "Bildanzeige für die Formate PNG, BMP und JPG. Es können bis zu 10 Bilder "
              "hinterlegt werden. Jedem Bild ist ein Index zugeordnet über welchen es über den "
              "Eingang angewählt werden kann. Ein Eingangswert von 0 blendet das Instrument aus, "
              "ein Wert von 1 zeigt Bild 1 usw.. Zwischenwerte werden aufgerundet.\rDas "
              "Instrument ist genauso zur statischen Anzeige eines Bildes geeignet. Der Eingang "
              "bleibt in diesem Fall frei.");
}

TEST_F(PictureDisplayTest, SizeFieldsTheModeComputesAreReadOnly) {
    TPropertyEditor::ShowElement(picture);
    auto* modes = listing()->Entries[5]->findChild<QComboBox*>();
    EXPECT_EQ(modes->currentIndex(), 2);
    // Neighbouring cases differ, and the first differs from the preset 2, because QComboBox
    // signals a change only when the index really changes. The last case returns to fixed width,
    // which the typing below relies on.
    const struct {
        int mode;
        bool widthReadOnly, heightReadOnly;
    } cases[] = {{0, false, false}, {1, false, false}, {2, false, true},
                 {3, true, false},  {4, true, true},   {2, false, true}};
    for (const auto& c : cases) {
        modes->setCurrentIndex(c.mode); // as the user chooses
        EXPECT_EQ(picture->GetViewMode(), c.mode);
        EXPECT_EQ(sizeEntry()->Edit1()->isReadOnly(), c.widthReadOnly) << c.mode;
        EXPECT_EQ(sizeEntry()->Edit2()->isReadOnly(), c.heightReadOnly) << c.mode;
    }
    // Typing a width in fixed width mode shows the computed height at once.
    picture->SetPicFile(1, makePicture("breit.png", 400, 100, kBlue));
    QLineEdit* width = sizeEntry()->Edit1();
    width->setFocus(Qt::MouseFocusReason);
    // Selected text is replaced by the typed digits; without this they would be added to the
    // number already there.
    width->selectAll();
    QTest::keyClicks(width, "412");
    QTest::keyClick(width, Qt::Key_Return);
    // The typed width leaves a panel of 412 - 12 = 400, so the height is 400 / 4 + 12 = 112.
    EXPECT_EQ(picture->size(), QSize(412, 112));
    EXPECT_EQ(sizeEntry()->Edit2()->text(), "112");

    // Another picture display in another mode gets its own state in the panel.
    auto* other = TGXPicture::CreateOnCanvas(context);
    other->SetViewMode(3);
    TPropertyEditor::ShowElement(other);
    EXPECT_TRUE(sizeEntry()->Edit1()->isReadOnly());
    EXPECT_FALSE(sizeEntry()->Edit2()->isReadOnly());
    TPropertyEditor::ShowElement(picture);
    EXPECT_FALSE(sizeEntry()->Edit1()->isReadOnly());
    EXPECT_TRUE(sizeEntry()->Edit2()->isReadOnly());
}

TEST_F(PictureDisplayTest, PictureRowsFollowTheQuantity) {
    TPropertyEditor::ShowElement(picture);
    // Visibility is asked relative to the listing's content, so the count does not depend on
    // whether the panel itself is on screen.
    auto visibleFiles = [this] {
        int count = 0;
        for (int k = 1; k <= 10; ++k)
            count += fileEntry(k)->isVisibleTo(listing()->Content()) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(visibleFiles(), 1);
    QLineEdit* quantity = listing()->Entries[10]->findChild<QLineEdit*>();
    ASSERT_NE(quantity, nullptr);
    // The quantity is limited to 1 to 10, and the field then shows the stored number instead of
    // the typed one: 12 becomes 10, 0 becomes 1. The last case leaves 4, which keeps row 3 in view
    // for the file below and is the count expected at the end.
    const struct {
        const char* typed;
        int picQty;
    } cases[] = {{"3", 3}, {"12", 10}, {"0", 1}, {"4", 4}};
    for (const auto& c : cases) {
        quantity->setFocus(Qt::MouseFocusReason);
        quantity->selectAll();
        QTest::keyClicks(quantity, c.typed);
        QTest::keyClick(quantity, Qt::Key_Return);
        EXPECT_EQ(picture->GetPicQty(), c.picQty) << c.typed;
        EXPECT_EQ(quantity->text(), QString::number(c.picQty));
        EXPECT_EQ(visibleFiles(), c.picQty);
        // The rows below close up: the line under the last picture row follows it.
        EXPECT_EQ(listing()->Entries[21]->y(),
                  fileEntry(c.picQty)->y() + fileEntry(c.picQty)->height());
    }
    // A file typed into row 3 goes to picture 3.
    makePicture("drei.png", 100, 100, kGreen);
    auto* third = dynamic_cast<TEEEBildDatei*>(fileEntry(3));
    ASSERT_NE(third, nullptr);
    third->Edit()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(third->Edit(), "drei.png");
    QTest::keyClick(third->Edit(), Qt::Key_Return);
    EXPECT_EQ(picture->GetPicFile(3), "drei.png");
    EXPECT_TRUE(picture->Image(3)->HasPicture());
    // Another picture display with one picture shows one row.
    auto* other = TGXPicture::CreateOnCanvas(context);
    TPropertyEditor::ShowElement(other);
    EXPECT_EQ(visibleFiles(), 1);
    TPropertyEditor::ShowElement(picture);
    // The quantity belongs to the display, not to the shared rows: showing the first one again
    // brings back its four rows.
    EXPECT_EQ(visibleFiles(), 4);
}

TEST_F(PictureDisplayTest, SectionIsWrittenInKeyOrderAndReadsBackByteIdentical) {
    makePicture("eins.png", 400, 100, kPureRed);
    makePicture("zwei.bmp", 400, 100, kGreen);
    for (char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        // In the section expected here only "init" depends on the separator, 2,5 or 2.5. Saving
        // and loading run under the same setting.
        SetDecimalSeparator(separator);
        elements.DestroyAll();
        picture = TGXPicture::CreateOnCanvas(context);
        picture->SetDenom("Ventil");
        picture->SetSource("#4");
        picture->SetShowName(true);
        picture->SetLeftChecked(30);
        picture->SetTopChecked(40);
        picture->SetPicQty(3);
        picture->SetPicFile(1, "eins.png");
        picture->SetPicFile(2, "zwei.bmp");
        picture->SetPicFile(3, "fehlt.jpg");
        picture->SetPicFile(4, "ungenutzt.png"); // beyond the quantity: not written
        picture->SetInitValue(2.5);
        picture->SetFont(FontRecord{"DejaVu Sans", 11, 0x00FF00, kFontBold});
        picture->SetFrameColor(0x102030);
        const std::string init = separator == ',' ? "2,5" : "2.5";
        // The mode is written as a word, colours as eight hexadecimal digits after a dollar sign.
        // The height is the adapted one, 188 / 4 + 12 = 59, not the initial 200.
        const std::string expected = "GXPICTURE\r\n"
                                     "denom \"Ventil\"\r\n"
                                     "source \"#4\"\r\n"
                                     "showDenom true\r\n"
                                     "showSource false\r\n"
                                     "viewMode fixWidth\r\n"
                                     "position x=30 y=40\r\n"
                                     "size x=200 y=59\r\n"
                                     "picQty 3\r\n"
                                     "picFile1 \"eins.png\"\r\n"
                                     "picFile2 \"zwei.bmp\"\r\n"
                                     "picFile3 \"fehlt.jpg\"\r\n"
                                     "init " +
                                     init +
                                     "\r\n"
                                     "font name=\"DejaVu Sans\" size=11 color=$0000FF00 "
                                     "style=bold\r\n"
                                     "frameColor $00102030\r\n"
                                     "framewidth 6\r\n";
        const std::string saved = SaveAll();
        EXPECT_EQ(saved, expected);

        elements.DestroyAll();
        Load(saved);
        ASSERT_EQ(elements.Elements.size(), 1u);
        // DestroyAll removed the display that was saved, so `picture` has to point to the loaded
        // one before the checks below use it.
        picture = dynamic_cast<TGXPicture*>(elements.Elements[0]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(SaveAll(), saved);
        // "init" selected picture 3, which could not be read: the panel's grey.
        EXPECT_EQ(picture->Current(), 3);
        EXPECT_TRUE(picture->Image(2)->HasPicture());
        EXPECT_EQ(pixel(100, 30), kGrey);
        EXPECT_EQ(picture->CaptionLabel()->text(), "Ventil");
    }
}

TEST_F(PictureDisplayTest, AProjectWithInitZeroOpensHidden) {
    makePicture("eins.png", 100, 100, kPureRed);
    Load("GXPICTURE\r\nviewMode orig\r\npicQty 2\r\npicFile1 \"eins.png\"\r\n"
         "picFile2 \"eins.png\"\r\ninit 0\r\n");
    // The display from SetUp is still there and has index 0; loading adds to the list and puts the
    // new one at index 1.
    ASSERT_EQ(elements.Elements.size(), 2u);
    auto* loaded = dynamic_cast<TGXPicture*>(elements.Elements[1]);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->EditOnly);
    EXPECT_FALSE(loaded->isVisible());
    // The section gives no size or frame width, so the size comes from the picture and the default
    // frame: 100 + 2 * 6 = 112.
    EXPECT_EQ(loaded->size(), QSize(112, 112));
    EXPECT_EQ(loaded->GetPicQty(), 2);
    // Hidden, it still lays itself out and saves its adapted size.
    loaded->SetPicFile(1, makePicture("klein.png", 50, 40, kPureRed));
    EXPECT_FALSE(loaded->isVisible());
    EXPECT_EQ(loaded->size(), QSize(62, 52));
    EXPECT_EQ(loaded->InnerPanel()->geometry(), QRect(6, 6, 50, 40));
    // Only the loaded display is saved, so the size line cannot come from the one made in SetUp.
    EXPECT_NE(Save({loaded}).find("size x=62 y=52\r\n"), std::string::npos);
}

TEST_F(PictureDisplayTest, CloneCopiesEveryPictureEvenBeyondTheQuantity) {
    picture->SetPicQty(2);
    picture->SetPicFile(1, makePicture("1.png", 100, 50, kPureRed));
    picture->SetPicFile(2, makePicture("2.png", 100, 50, kGreen));
    // No file of this name exists, and the number is above the quantity of 2, so the clone can
    // only have got it by copying the stored name.
    picture->SetPicFile(3, "3.png");
    picture->SetViewMode(4);
    picture->SetInitValue(2);
    // The original is moved away from the corner, so that the clone's position (0, 0) shows that
    // the place is not copied.
    picture->move(50, 60);
    TGXElement* copy = picture->Clone();
    auto* clone = dynamic_cast<TGXPicture*>(copy);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->pos(), QPoint(0, 0));
    EXPECT_EQ(clone->size(), QSize(112, 62));
    EXPECT_EQ(clone->GetViewMode(), 4);
    EXPECT_EQ(clone->GetPicQty(), 2);
    EXPECT_EQ(clone->GetPicFile(3), "3.png");
    EXPECT_EQ(clone->Current(), 2);
    EXPECT_EQ(clone->grab().toImage().pixelColor(50, 30), kGreen);
}

} // namespace
} // namespace gaugix::testing
