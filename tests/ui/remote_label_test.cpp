// The remote label: "leer" until a text arrives, the text at the next display tick,
// wrapping, layout inside the frame, and its property listing.
#include "instrument_fixture.h"

#include "instruments/displays/remote_label.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_text_entries.h"

#include <QLabel>

#include <thread>

namespace gaugix::testing {
namespace {

// Follows a received text from input to screen: SetText or the decoder hands it to the label, and
// the inner QLabel takes it over at a display tick, run on one label by UpdateDisplay or through
// elements by RedrawDisplayElements. ResetValue and the frame and size setters act at once, with
// no tick. The base SetUp must come first, because the label is created from the context it
// prepares. The last test goes through the property listing that the editor keeps for this kind of
// element.
class RemoteLabelTest : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        label = TGXRemoteLabel::CreateOnCanvas(context);
    }
    QString shown() const { return label->TextLabel()->text(); }
    TGXRemoteLabel* label = nullptr;
};

// Bands of rows in which any pixel is much darker than the background: text lines.
int inkBands(const QImage& image) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // The scan of a row ends at its first dark pixel; one is enough to make it an ink row.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y).lightness() < 128;
        // A band counts on the change from a blank row to an inked one, so a glyph many rows high
        // adds one. Rows blank, ink, ink, blank, ink give 2.
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

TEST_F(RemoteLabelTest, NewLabelShowsLeerCentredIn12PointText) {
    EXPECT_EQ(label->size(), QSize(200, 50));
    EXPECT_EQ(shown(), "leer");
    EXPECT_EQ(label->Kind, kRemoteLabel);
    EXPECT_EQ(label->Input.InputKind, kInputTextChannel);
    EXPECT_TRUE(label->IsDisplay);
    EXPECT_EQ(label->TextLabel()->font().pointSize(), 12);
    EXPECT_EQ(label->TextLabel()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label->TextLabel()->wordWrap());
}

TEST_F(RemoteLabelTest, TextShowsAtTheDisplayTickAndResetBringsLeerBack) {
    label->SetText("Eins");
    EXPECT_EQ(shown(), "leer");
    label->UpdateDisplay();
    EXPECT_EQ(shown(), "Eins");
    label->ResetValue();
    EXPECT_EQ(shown(), "leer");
}

TEST_F(RemoteLabelTest, TextFromAReceiveThreadShowsAtTheNextTickNotBefore) {
    label->SetSource("#5");
    // The source "#5" is only text until BuildDependencies links it to the terminal's channel; the
    // check of SourceValid stops the test here if the link failed.
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(label->Input.SourceValid);
    std::thread receiver([this] {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode("#5SEins;");
    });
    // Joining first proves the decoding is complete, so "leer" below shows that decoding alone
    // leaves the widget untouched, not that the thread was slow.
    receiver.join();
    EXPECT_EQ(shown(), "leer");
    elements.RedrawDisplayElements();
    EXPECT_EQ(shown(), "Eins");
}

TEST_F(RemoteLabelTest, LongTextWrapsAtWordBoundaries) {
    // Taller than the 50 pixels of a new label, to leave room for a second line of text.
    label->SetHeightChecked(80);
    label->SetText("Pumpe eins läuft");
    label->UpdateDisplay();
    EXPECT_EQ(inkBands(label->TextLabel()->grab().toImage()), 1);
    label->SetText("Pumpe eins läuft mit voller Leistung weiter");
    label->UpdateDisplay();
    EXPECT_GE(inkBands(label->TextLabel()->grab().toImage()), 2);
}

TEST_F(RemoteLabelTest, FrameWidthMovesTheLabelInwardsAtOnce) {
    label->SetFrameWidth(20);
    // The frame is taken off on both sides: 200 - 2 * 20 = 160 wide and 50 - 2 * 20 = 10 high. At
    // width 300 the same sum gives 260.
    EXPECT_EQ(label->TextLabel()->geometry(), QRect(20, 20, 160, 10));
    label->SetWidthChecked(300);
    EXPECT_EQ(label->TextLabel()->geometry(), QRect(20, 20, 260, 10));
}

TEST_F(RemoteLabelTest, ListingHasTheRowsInOrder) {
    TEEListing* listing = TPropertyEditor::Listing(kRemoteLabel);
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> kinds;
    for (TEEEintrag* entry : listing->Entries) {
        std::string kind = entry->metaObject()->className();
        // Drops the namespace. For a name without a colon rfind gives npos, and npos + 1 wraps to
        // 0, so the whole name stays.
        kinds.push_back(kind.substr(kind.rfind(':') + 1));
    }
    const std::vector<std::string> expected = {
        "TEEETitel",   "TEEELinie",   "TEEEZeichenfeld", "TEEEEingang",      "TEEELinie",
        "TEEEIntPaar", "TEEEIntPaar", "TEEELinie",       "TEEEFont",         "TEEEFarbe",
        "TEEEFarbe",   "TEEEIntFeld", "TEEELinie",       "TEEEBeschreibung", "TEEELinie"};
    EXPECT_EQ(kinds, expected);
    auto* title = dynamic_cast<TEEETitel*>(listing->Entries[0]);
    EXPECT_EQ(title->Caption()->text(), "Fernanzeige");
    EXPECT_TRUE(title->Caption()->font().bold());
    auto* description = dynamic_cast<TEEEBeschreibung*>(listing->Entries[13]);
    EXPECT_EQ(description->height(), 100);
    EXPECT_EQ(description->Text(),
              "Zeigt Zeichenfolge (\"S\") an, die über den in Signaleingang definierten Kanal "
              "eingeht.\r\nBsp: Mit Eingang \"#5\" erscheint die Anzeige \"Eins\" beim Befehl "
              "\"#5SEins;\"");

    // Typing the input into its row reaches the label shown.
    TPropertyEditor::ShowElement(label);
    auto* input = dynamic_cast<TEEEEingang*>(listing->Entries[3]);
    // The row is edited as a user would do it: focus, keys, then Return, after which the label's
    // source is read back.
    input->Edit()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(input->Edit(), "#7");
    QTest::keyClick(input->Edit(), Qt::Key_Return);
    EXPECT_EQ(label->GetSource(), "#7");
}

} // namespace
} // namespace gaugix::testing
