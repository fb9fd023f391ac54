// The position and size rows of the property panel follow the instrument it shows
// whenever the instrument moves or resizes itself, and only that instrument.
#include "instrument_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "instruments/inputs/switch_bar.h"
#include "instruments/pictures/picture_display.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include <filesystem>
#include <unistd.h>

namespace gaugix::testing {
namespace {

class PanelGeometryTest : public InstrumentFixture {
protected:
    // What the "Position" and "Abmaße" rows of the shown listing show.
    QRect shown() const {
        std::vector<int> values;
        for (TEEEintrag* entry : TPropertyEditor::Listing(TPropertyEditor::CurrentKind)->Entries)
            if (auto* row = dynamic_cast<TEEEIntPaar*>(entry); row && entry->ShowsGeometry)
                for (QLineEdit* edit : {row->Edit1(), row->Edit2()})
                    values.push_back(edit->text().toInt());
        return values.size() == 4 ? QRect(values[0], values[1], values[2], values[3]) : QRect();
    }
};

// The switch bar grows and shrinks by its caption line when the name is shown or
// hidden through its own row's check box.
TEST_F(PanelGeometryTest, SwitchBarHidingItsCaptionShowsTheNewHeight) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    bar->SetDenom("Licht");
    TPropertyEditor::ShowElement(bar);
    auto* show = TPropertyEditor::Listing(kSwitchBar)->Entries[2]->findChild<QCheckBox*>();
    ASSERT_NE(show, nullptr);
    show->click();
    ASSERT_GT(bar->height(), 50);
    EXPECT_EQ(shown(), bar->geometry());
    show->click();
    EXPECT_EQ(bar->height(), 50);
    EXPECT_EQ(shown(), bar->geometry());
}

// Each change comes from outside the panel's rows; the rows show the result.
TEST_F(PanelGeometryTest, RowsFollowEveryMoveAndResizeOfTheShownInstrumentOnly) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("gaugix-panel-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    auto* picture = TGXPicture::CreateOnCanvas(context);
    auto* other = TGXNumericDisp::CreateOnCanvas(context);
    TPropertyEditor::ShowElement(picture);
    const struct {
        const char* what;
        std::function<void()> change;
        QRect result;
    } cases[] = {
        {"moved", [&] { picture->move(30, 40); }, {30, 40, 200, 200}},
        {"resized", [&] { picture->resize(216, 120); }, {30, 40, 216, 120}},
        // Fixed width: the picture's shape sets the height, 2 * frame + inner / 4.
        {"picture loaded", [&] { picture->SetPicFile(1, file); }, {30, 40, 216, 63}},
        {"frame widened", [&] { picture->SetFrameWidth(10); }, {30, 40, 216, 69}},
        {"another moved", [&] { other->move(300, 300); }, {30, 40, 216, 69}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(shown(), c.result);
    }
    // Hidden, the panel is refilled when it is shown again.
    TPropertyEditor::HidePanel();
    picture->move(70, 80);
    TPropertyEditor::ShowElement(other);
    EXPECT_EQ(shown(), other->geometry());
    picture->move(90, 90);
    EXPECT_EQ(shown(), other->geometry());
    std::filesystem::remove(file);
}

} // namespace
} // namespace gaugix::testing
