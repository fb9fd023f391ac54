// The picture display in the whole program: its add button, a picture chosen in the
// project's folder that is stored by its bare name and found again when the project
// is opened, and values through the decoder selecting the picture on the run page.
#include "main_window_fixture.h"

#include "instruments/pictures/picture_display.h"
#include "instruments/pictures/picture_image.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_listing.h"
#include "properties/property_dialogs.h"
#include "ui/pages/tool_pages.h"
#include "ui/widgets/icon_button.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace gaugix::testing {
namespace {

class PictureWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        PropertyDialogs::UseStandardDialogs();
        MainWindowFixture::TearDown();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void makePicture(const QString& name, const QColor& color) {
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(path(name)));
    }
    void receive(const char* command) {
        std::lock_guard lock(Terminal().DecodeLock);
        Terminal().Decode(command);
    }
    TGXPicture* onlyPicture() {
        TGXPicture* found = nullptr;
        for (TGXElement* element : Elements())
            if (auto* picture = dynamic_cast<TGXPicture*>(element))
                found = picture;
        return found;
    }

    QTemporaryDir dir;
};

TEST_F(PictureWindowTest, AddedPictureIsStoredByBareNameAndFoundAgainOnOpen) {
    QPushButton* add = form->Tools->AddButtons[kPicture - 1];
    ASSERT_TRUE(add->isEnabled());
    EXPECT_EQ(add->text(), "+ Bildanzeige");
    const std::size_t before = Elements().size();
    add->click();
    ASSERT_EQ(Elements().size(), before + 1);
    auto* picture = dynamic_cast<TGXPicture*>(Elements().back());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());

    // The project gets its folder first, then the pictures are chosen in it.
    saveAnswer = path("anlage.gaux");
    form->SaveAsClick();
    makePicture("aus.png", Qt::red);
    makePicture("ein.bmp", Qt::green);
    picture->SetPicQty(2);
    picture->SetSource("#5");
    TPropertyEditor::ShowElement(picture);
    TEEListing* listing = TPropertyEditor::Listing(kPicture);
    for (int k = 1; k <= 2; ++k) {
        auto* row = dynamic_cast<TEEEBildDatei*>(listing->Entries[10 + k]);
        ASSERT_NE(row, nullptr);
        const QString chosen = path(k == 1 ? "aus.png" : "ein.bmp");
        PropertyDialogs::ChooseFile = [chosen](const FileDialogRequest&) {
            return std::optional<std::string>(chosen.toStdString());
        };
        row->DialogButton()->click();
    }
    EXPECT_EQ(picture->GetPicFile(1), "aus.png");
    EXPECT_EQ(picture->GetPicFile(2), "ein.bmp");
    EXPECT_TRUE(picture->Image(2)->HasPicture());
    form->SaveAsClick();
    const QByteArray saved = [&] {
        QFile file(saveAnswer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(saved.contains("picFile1 \"aus.png\"\r\npicFile2 \"ein.bmp\"\r\n"));

    // Opened again, the bare names are read from the project's folder, not from
    // the working directory.
    openAnswer = saveAnswer;
    form->OpenClick();
    picture = onlyPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Image(1)->HasPicture());
    EXPECT_TRUE(picture->Image(2)->HasPicture());

    // On the run page values select the picture at the display tick; 0 hides it.
    SelectPage(0);
    receive("#5F2;");
    context->Elements.RedrawDisplayElements();
    EXPECT_EQ(picture->Current(), 2);
    EXPECT_TRUE(picture->isVisible());
    receive("#5F0;");
    context->Elements.RedrawDisplayElements();
    EXPECT_FALSE(picture->isVisible());
    // Editing shows it again; leaving the edit page hides it as long as 0 holds.
    SelectPage(1);
    EXPECT_TRUE(picture->isVisible());
    SelectPage(0);
    EXPECT_FALSE(picture->isVisible());
    receive("#5F1;");
    context->Elements.RedrawDisplayElements();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->Current(), 1);
}

} // namespace
} // namespace gaugix::testing
