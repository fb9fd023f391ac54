// The entry kinds driven like a user drives them: typing, Enter, focus changes,
// check boxes, selections and (answered) dialogs, on a probe instrument whose
// listing holds one row of every kind.
#include "instrument_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "properties/color_swatch.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

#include <map>

namespace gaugix::testing {
namespace {

// Drives the rows of the property panel with simulated keys, clicks and focus changes, then
// compares the instrument's fields with the text, ground colour and tooltip of the boxes. The
// first fixture registers a listing for a probe instrument and shows that instrument, so a commit
// runs from the box through the row's setter into a public field. Dialogs are replaced by
// assigning functions to PropertyDialogs, where an empty optional stands for a cancelled one. The
// second fixture works on the listings of real instruments, which are shared per kind and must be
// shown for an instrument before their boxes mean anything.
constexpr int kProbeKind = kPicture; // a kind no instrument registers yet

// Records every setter call, so a test sees what was written and how often.
class ProbeElement : public TGXElement {
public:
    // Kind has to match the number the probe listing is registered under, because ShowElement
    // finds the listing by it. One test overwrites it afterwards to get an instrument without a
    // listing.
    explicit ProbeElement(ElementContext& context) : TGXElement(context) {
        Kind = kProbeKind;
        resize(100, 40);
    }
    // These start values are what the tests expect in the freshly shown boxes, for example low =
    // -20.5 as "-20,5" and color = 0xFFFFFF as "$00FFFFFF". Changing one means changing those
    // expectations too.
    std::string text = "alt";
    double low = -20.5, high = 80.0, real = 1.0;
    int32_t count = 3, first = 1, second = 2;
    double realFirst = 0.5, realSecond = 1.5;
    bool flag = false;
    uint32_t color = 0xFFFFFF;
    FontRecord font{"Arial", 10, 0x000000, 0};
    int32_t choice = 0;
    std::string file = "alt.txt";
    std::string picture = "alt.png";
    // Filled by the setters of the text, the integer double row, the flag, the colour, the font
    // and the choice. The remaining rows write their field without a note, so for them a test has
    // to compare the value itself. Tests clear the log just before the step they measure.
    std::vector<std::string> log;

    void note(const std::string& what) { log.push_back(what); }
};

// The cast is unchecked, so the lambdas of the probe listing may run only on a ProbeElement. That
// holds as long as no other instrument type is shown under kProbeKind.
ProbeElement& probe(TGXElement& element) {
    return static_cast<ProbeElement&>(element);
}

// Typed pointers to the rows, so tests reach Edit(), Swatch() or ComboBox() without searching the
// listing and casting. They are null until buildProbeListing has filled them.
struct ProbeRows {
    TEEEZeichenfeld* text;
    TEEEIntPaar* position;
    TEEERealPaar* range;
    TEEEIntFeld* count;
    TEEERealFeld* real;
    TEEEIntDoppel* intPair;
    TEEERealDoppel* realPair;
    TEEEAuswahlFeld* flag;
    TEEEFarbe* color;
    TEEEFont* font;
    TEEEDateiauswahl* file;
    TEEEBildDatei* picture;
    TEEEAuswahlbox* choice;
    TEEELinie* line;
    TEEETitel* afterLine;
    TEEEBeschreibung* description;
    TEEETitel* afterDescription;
};

ProbeRows buildProbeListing() {
    ProbeRows rows{};
    auto* listing = new TEEListing();
    // The row constructors below are given no listing, so the registration has to come before the
    // first of them. The order in which the rows are created is also their order from top to
    // bottom: afterLine is expected directly below line.
    TPropertyEditor::RegisterListing(listing, kProbeKind);
    new TEEETitel("Probe");
    rows.text = new TEEEZeichenfeld(
        "Text", [](TGXElement& e) { return probe(e).text; },
        [](TGXElement& e, const std::string& v) {
            probe(e).text = v;
            probe(e).note("text " + v);
        });
    // This row uses the instrument's real position accessors instead of probe fields. The checked
    // setters can refuse a number that parsed well, such as 9001, which the plain lambdas of the
    // other rows cannot do.
    rows.position = new TEEEIntPaar("Position", "X =", "Y =", Get<TGXElement>(&TGXElement::GetLeft),
                                    Put<TGXElement>(&TGXElement::SetLeftChecked),
                                    Get<TGXElement>(&TGXElement::GetTop),
                                    Put<TGXElement>(&TGXElement::SetTopChecked));
    rows.range = new TEEERealPaar(
        "Bereich", "Min", "Max", [](TGXElement& e) { return probe(e).low; },
        [](TGXElement& e, double v) { probe(e).low = v; },
        [](TGXElement& e) { return probe(e).high; },
        [](TGXElement& e, double v) { probe(e).high = v; });
    rows.count = new TEEEIntFeld(
        "Anzahl", [](TGXElement& e) { return probe(e).count; },
        // The probe keeps at most 10, like an instrument that clamps.
        [](TGXElement& e, int32_t v) { probe(e).count = std::min(v, 10); });
    rows.real = new TEEERealFeld(
        "Wert", [](TGXElement& e) { return probe(e).real; },
        [](TGXElement& e, double v) { probe(e).real = v; });
    // Both setters leave a note, so a test can see that one commit writes both values and in which
    // order.
    rows.intPair = new TEEEIntDoppel(
        "Erster", "Zweiter", [](TGXElement& e) { return probe(e).first; },
        [](TGXElement& e, int32_t v) {
            probe(e).first = v;
            probe(e).note("first " + std::to_string(v));
        },
        [](TGXElement& e) { return probe(e).second; },
        [](TGXElement& e, int32_t v) {
            probe(e).second = v;
            probe(e).note("second " + std::to_string(v));
        });
    rows.realPair = new TEEERealDoppel(
        "Links", "Rechts", [](TGXElement& e) { return probe(e).realFirst; },
        [](TGXElement& e, double v) { probe(e).realFirst = v; },
        [](TGXElement& e) { return probe(e).realSecond; },
        [](TGXElement& e, double v) { probe(e).realSecond = v; });
    rows.flag = new TEEEAuswahlFeld(
        "Schalter", "", [](TGXElement& e) { return probe(e).flag; },
        [](TGXElement& e, bool v) {
            probe(e).flag = v;
            probe(e).note(v ? "flag on" : "flag off");
        });
    rows.color = new TEEEFarbe(
        "Farbe", [](TGXElement& e) { return probe(e).color; },
        [](TGXElement& e, uint32_t v) {
            probe(e).color = v;
            probe(e).note("color");
        });
    // The font getter fills a record passed by reference instead of returning one, so name, size,
    // colour and style travel together and a change to one part is written back as a whole record.
    rows.font = new TEEEFont(
        "Schriftart", [](TGXElement& e, FontRecord& f) { f = probe(e).font; },
        [](TGXElement& e, const FontRecord& f) {
            probe(e).font = f;
            probe(e).note("font");
        });
    rows.file = new TEEEDateiauswahl(
        "Datei", [](TGXElement& e) { return probe(e).file; },
        [](TGXElement& e, const std::string& v) { probe(e).file = v; });
    rows.picture = new TEEEBildDatei(
        "Bild", [](TGXElement& e) { return probe(e).picture; },
        [](TGXElement& e, const std::string& v) { probe(e).picture = v; });
    rows.choice = new TEEEAuswahlbox(
        "Auswahl", {"eins", "zwei", "drei"}, [](TGXElement& e) { return probe(e).choice; },
        [](TGXElement& e, int32_t v) {
            probe(e).choice = v;
            probe(e).note("choice " + std::to_string(v));
        });
    rows.line = new TEEELinie();
    rows.afterLine = new TEEETitel("Nach der Linie");
    // The text has a "\r\n" break on purpose: the description must show it as one line break,
    // giving two lines and not three.
    rows.description = new TEEEBeschreibung(200, "Erste Zeile\r\nZweite Zeile");
    rows.afterDescription = new TEEETitel("Nach der Beschreibung");
    // The listing starts hidden, so it is the later ShowElement call that has to bring it up.
    listing->ScrollBox()->hide();
    return rows;
}

class PropertyEntriesTest : public InstrumentFixture {
protected:
    // The order matters. The base fixture comes first because it supplies the context, and the
    // listing must be registered before ShowElement looks for it. The move to (40, 50) comes
    // before showing, so the position row starts with the values the tests expect to survive a
    // refusal.
    void SetUp() override {
        InstrumentFixture::SetUp();
        rows = buildProbeListing();
        element = new ProbeElement(context);
        element->show();
        element->move(40, 50);
        TPropertyEditor::ShowElement(element);
    }

    // Types into a box the way a user does, finishing with Enter.
    static void typeAndEnter(QLineEdit* edit, const QString& text) {
        // Backspace after selecting everything is needed for the empty case: typing "" sends no
        // key, so without it the old text would stay and Enter would commit that again.
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Types into a box, then clicks into another box: editing is done by focus loss.
    static void typeAndLeave(QLineEdit* edit, const QString& text, QWidget* next) {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::mouseClick(next, Qt::LeftButton);
        // Makes sure the commit really came from losing the focus: if the click did not move it,
        // the caller's check would prove nothing. A fatal assertion needs a void function and
        // leaves just this helper, so the calling test still runs on.
        ASSERT_FALSE(edit->hasFocus());
    }

    ProbeRows rows{};
    ProbeElement* element = nullptr;
};

// The typed text starts with two spaces and ends with one, and they must arrive unchanged, so the
// row may not trim. The second half commits by clicking into the count box, without Enter.
TEST_F(PropertyEntriesTest, TextRowCommitsOnEnterAndOnFocusLossUnchecked) {
    EXPECT_EQ(rows.text->Edit()->text(), "alt");
    typeAndEnter(rows.text->Edit(), "  neu mit Ümlaut ");
    EXPECT_EQ(element->text, "  neu mit Ümlaut ");
    typeAndLeave(rows.text->Edit(), "weg", rows.count->Edit());
    EXPECT_EQ(element->text, "weg");
}

// The cases build on each other. Left stays 40 through the refused texts because nothing is
// written, and only the last one, "30", moves the instrument. Top must stay 50 throughout, since
// the commit comes from the X box. A refused text stays in the box so the user can correct it.
TEST_F(PropertyEntriesTest, IntPairWritesOnlyAcceptedValuesAndKeepsWhatWasTyped) {
    struct Case {
        QString typed;
        int expectedLeft;
    } cases[] = {
        {"-5", 40},   // the minus sign is no digit
        {"9001", 40}, // the instrument refuses it
        {"12a", 40},  {"", 40}, {"30", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(rows.position->Edit1(), c.typed);
        EXPECT_EQ(element->x(), c.expectedLeft);
        EXPECT_EQ(element->y(), 50);
        EXPECT_EQ(rows.position->Edit1()->text(), c.typed);
    }
    typeAndLeave(rows.position->Edit2(), "7", rows.text->Edit());
    EXPECT_EQ(element->y(), 7);
}

// What the box shows at its right end, inside the border, where no text is.
QColor groundOf(QLineEdit* edit) {
    // Reads a rendered pixel, so it sees what is painted and not just what the palette says. A box
    // 100 wide and 20 high is read at (96, 10). A text long enough to reach that point would
    // falsify the result, so use it with short texts.
    return edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2);
}
// The ground of a box whose text was refused and not written. Tests compare it exactly, so the box
// has to paint it as one flat colour.
const QColor kLightRed(255, 208, 208);

// The table runs in order on shared boxes: a refused text comes first, then an accepted one for
// the same box, which shows that acceptance takes the red away. "25" counts as accepted although
// the probe keeps only 10.
TEST_F(PropertyEntriesTest, RejectedTextShowsOnLightRedUntilReplacedOrAccepted) {
    struct Case {
        QLineEdit* edit;
        QString typed;
        bool red;
    } cases[] = {
        {rows.position->Edit1(), "-5", true},   {rows.position->Edit1(), "9001", true},
        {rows.position->Edit1(), "30", false},  {rows.count->Edit(), "-4", true},
        {rows.count->Edit(), "25", false},      {rows.real->Edit(), "abc", true},
        {rows.real->Edit(), "1,5", false},      {rows.color->Edit(), "red", true},
        {rows.color->Edit(), "$0000FF", false}, {rows.intPair->Edit1(), "x", true},
        {rows.intPair->Edit1(), "3", false},
    };
    const QColor plain = groundOf(rows.text->Edit());
    // If the ordinary ground were already this red, the comparisons below could not tell a refused
    // box from an accepted one.
    ASSERT_NE(plain, kLightRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(c.edit, c.typed);
        // "25" is the one text replaced here, since the count row reads back the clamped 10. An
        // accepted colour stays as typed: "$0000FF" is not rewritten to eight digits.
        EXPECT_EQ(c.edit->text(), c.typed == "25" ? "10" : c.typed);
        EXPECT_EQ(groundOf(c.edit), c.red ? kLightRed : plain);
    }
    // Replacing the text, by typing or by showing the instrument again, clears it.
    typeAndEnter(rows.position->Edit1(), "-5");
    // Backspace turns "-5" into "-", which is still no valid number, yet the mark goes. It belongs
    // to the text that was refused and not to whatever stands in the box now.
    QTest::keyClick(rows.position->Edit1(), Qt::Key_Backspace);
    EXPECT_EQ(groundOf(rows.position->Edit1()), plain);
    typeAndEnter(rows.count->Edit(), "x");
    TPropertyEditor::ShowElement(element);
    EXPECT_EQ(groundOf(rows.count->Edit()), plain);
}

// A light red box says why in its tooltip, whether the text check or the
// instrument refused it; the box's own tooltip comes back with an accepted text.
TEST_F(PropertyEntriesTest, RefusedTextSaysWhyInItsTooltip) {
    const QString digitsOnly = "Nicht übernommen: Erlaubt sind nur die Ziffern 0 bis 9, ohne "
                               "Vorzeichen und ohne Leerzeichen.";
    const QString notANumber = "Nicht übernommen: Das ist keine Zahl. Erlaubt sind zum Beispiel "
                               "12,5 oder -3 oder 1,5E-3.";
    const QString unsaveable = "Nicht übernommen: Anführungszeichen (\") und Zeilenumbrüche "
                               "kann die Projektdatei nicht speichern.";
    // An empty reason means the text is accepted. The position row shows the refusals in stages:
    // "-5" fails the digit check, "99999999999" is all digits but exceeds the 32-bit maximum, and
    // "9001" parses and is turned down by the instrument's own setter. Each stage has its own
    // wording, so the user learns which limit was hit.
    struct Case {
        QLineEdit* edit;
        QString typed;
        QString reason;
    } cases[] = {
        {rows.position->Edit1(), "-5", digitsOnly},
        {rows.position->Edit1(), "",
         "Nicht übernommen: Das Feld ist leer, hier gehört eine Zahl hin."},
        {rows.position->Edit1(), "99999999999",
         "Nicht übernommen: Die Zahl ist zu groß (höchstens 2147483647)."},
        {rows.position->Edit1(), "9001",
         "Nicht übernommen: Diesen Wert nimmt das Instrument nicht an."},
        {rows.position->Edit1(), "30", ""},
        {rows.count->Edit(), "1 2", digitsOnly},
        {rows.intPair->Edit2(), "x", digitsOnly},
        {rows.real->Edit(), "abc", notANumber},
        {rows.realPair->Edit1(), "1,2,3", notANumber},
        {rows.color->Edit(), "red",
         "Nicht übernommen: Eine Farbe ist eine Zahl oder \"$\" mit bis zu acht "
         "Hexadezimalziffern, zum Beispiel $000000FF für Rot."},
        {rows.text->Edit(), "ein \"Zitat\"", unsaveable},
        {rows.file->Edit(), "a\"b", unsaveable},
        {rows.font->NameEdit(), "A\"B", unsaveable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(c.edit, c.typed);
        EXPECT_EQ(c.edit->toolTip(), c.reason);
        // Read from the palette: a long text covers the box's empty right end.
        EXPECT_EQ(c.edit->palette().color(QPalette::Base) == kLightRed, !c.reason.isEmpty());
    }
    // The tooltip is what shows over the box.
    QLineEdit* edit = rows.real->Edit();
    // The event is sent by hand because no real mouse rests over the box. The real box still
    // carries the reason for "abc", since the later cases in the table used other boxes.
    QHelpEvent help(QEvent::ToolTip, edit->rect().center(),
                    edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), notANumber);
    // The tooltip is shared by the whole application, so it is put away here and cannot stay
    // visible into later checks.
    QToolTip::hideText();

    // A box with a tooltip of its own gets it back when the text is put right.
    typeAndEnter(rows.text->Edit(), "Gut");
    // The box was still marked from the quote case in the table, so "Gut" had to be accepted
    // first. The tooltip set now is therefore the box's own, to be put aside during the next
    // refusal and brought back afterwards.
    rows.text->Edit()->setToolTip("Der Text der Probe");
    typeAndEnter(rows.text->Edit(), "wieder \"falsch\"");
    EXPECT_EQ(rows.text->Edit()->toolTip(), unsaveable);
    typeAndEnter(rows.text->Edit(), "Gut");
    EXPECT_EQ(rows.text->Edit()->toolTip(), "Der Text der Probe");
    // Typing alone, before Enter, takes the mark and its reason away.
    typeAndEnter(rows.real->Edit(), "abc");
    QTest::keyClick(rows.real->Edit(), Qt::Key_Backspace);
    EXPECT_EQ(rows.real->Edit()->toolTip(), "");
}

// A double quote or a line break would end the text early in the project file, so
// the next save would drop it: such a text is refused where it is typed.
TEST_F(PropertyEntriesTest, TextsTheFileCannotHoldAreRefusedOnLightRed) {
    // Taken from the count box because this test never types into it, so its ground stays the
    // ordinary one.
    const QColor plain = groundOf(rows.count->Edit());
    struct Row {
        QLineEdit* edit;
        const std::string* value;
    } textRows[] = {
        {rows.text->Edit(), &element->text},
        {rows.file->Edit(), &element->file},
        {rows.picture->Edit(), &element->picture},
        {rows.font->NameEdit(), &element->font.Name},
    };
    for (const Row& row : textRows) {
        // A copy is needed: value points into the live element, so comparing through the pointer
        // alone would not notice a wrong write.
        const std::string before = *row.value;
        SCOPED_TRACE(before);
        typeAndEnter(row.edit, "ein \"Zitat\"");
        EXPECT_EQ(*row.value, before);
        EXPECT_EQ(row.edit->text(), "ein \"Zitat\"");
        EXPECT_EQ(groundOf(row.edit), kLightRed);
        // A line break cannot be typed; it comes with pasted or set text.
        for (const QString& pasted : {QString("zwei\nZeilen"), QString("Ende\r")}) {
            // Qt reports setText as a change by the program and not as an edit by the user, so
            // Enter has to check the content even though no key altered it. The two texts cover a
            // line feed in the middle and a lone carriage return at the end.
            row.edit->setText(pasted);
            row.edit->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(row.edit, Qt::Key_Return);
            EXPECT_EQ(*row.value, before);
            EXPECT_EQ(groundOf(row.edit), kLightRed);
        }
        typeAndEnter(row.edit, "Gut");
        EXPECT_EQ(*row.value, "Gut");
        EXPECT_EQ(groundOf(row.edit), plain);
    }
    // The font row still takes a new size when its name is refused.
    rows.font->NameEdit()->setText("A\"B");
    // Enter in the size box commits the whole font row. The name written is still "Gut" from the
    // loop above, while the size becomes 17, so each half is judged on its own.
    typeAndEnter(rows.font->SizeEdit(), "17");
    EXPECT_EQ(element->font, (FontRecord{"Gut", 17, 0x000000, 0}));
    EXPECT_EQ(groundOf(rows.font->NameEdit()), kLightRed);

    // A chosen file whose name holds a quote is refused the same way.
    PropertyDialogs::ChooseFile = [](const FileDialogRequest&) {
        return std::optional<std::string>("/tmp/ein\"bild.png");
    };
    // The dialog's answer has to pass the same check as typed text. A refusal leaves the stored
    // "Gut" alone and puts the mark on the row's box, although the user never typed there.
    QTest::mouseClick(rows.picture->DialogButton(), Qt::LeftButton);
    EXPECT_EQ(element->picture, "Gut");
    EXPECT_EQ(groundOf(rows.picture->Edit()), kLightRed);
}

// An accepted number is read back and shown with a decimal comma, so "12.5" turns into "12,5".
// After "-3" the two refused texts must leave the value at -3, which is why that number is
// repeated in the table.
TEST_F(PropertyEntriesTest, RealFieldAcceptsCommaAndPointAndShowsWhatWasKept) {
    struct Case {
        QString typed;
        double expected;
        QString shown;
    } cases[] = {
        {"12,5", 12.5, "12,5"},   {"12.5", 12.5, "12,5"}, {"-3", -3.0, "-3"},
        {"abc", -3.0, "abc"}, // rejected: nothing written, the box keeps the text
        {"1,2,3", -3.0, "1,2,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(rows.real->Edit(), c.typed);
        EXPECT_DOUBLE_EQ(element->real, c.expected);
        EXPECT_EQ(rows.real->Edit()->text(), c.shown);
    }
}

// Two different outcomes meet here. "25" is accepted, cut to 10 by the probe and shown as "10".
// "-4" never reaches the setter, so nothing is read back and the box keeps the typed text while
// the value stays 10.
TEST_F(PropertyEntriesTest, IntFieldRereadsAfterWritingSoAClampShows) {
    typeAndEnter(rows.count->Edit(), "25");
    EXPECT_EQ(element->count, 10);
    EXPECT_EQ(rows.count->Edit()->text(), "10");
    typeAndEnter(rows.count->Edit(), "-4");
    EXPECT_EQ(element->count, 10);
    EXPECT_EQ(rows.count->Edit()->text(), "-4");
}

// This row treats a refusal differently from the single real field: "abc" gives way to the stored
// value, shown as "-20,5", instead of staying in the box.
TEST_F(PropertyEntriesTest, RealPairRestoresARejectedText) {
    EXPECT_EQ(rows.range->Edit1()->text(), "-20,5");
    typeAndEnter(rows.range->Edit1(), "abc");
    EXPECT_DOUBLE_EQ(element->low, -20.5);
    EXPECT_EQ(rows.range->Edit1()->text(), "-20,5");
    typeAndEnter(rows.range->Edit2(), "99.25");
    EXPECT_DOUBLE_EQ(element->high, 99.25);
    EXPECT_EQ(rows.range->Edit2()->text(), "99,25");
}

// Editing the second box also calls the first setter with its old value, and the first one goes
// before the second: "first 1", then "second 7". Setters behind such a row must cope with being
// given a value that has not changed.
TEST_F(PropertyEntriesTest, DoubleRowWritesBothValuesWhicheverBoxWasEdited) {
    element->log.clear();
    typeAndEnter(rows.intPair->Edit2(), "7");
    EXPECT_EQ(element->log, (std::vector<std::string>{"first 1", "second 7"}));

    // A rejected first box does not stop the second one.
    rows.intPair->Edit1()->setText("x");
    // The "x" was set without Enter or a focus change. The commit of the second box below is what
    // checks it, and the log then shows a single write.
    element->log.clear();
    typeAndEnter(rows.intPair->Edit2(), "8");
    EXPECT_EQ(element->log, (std::vector<std::string>{"second 8"}));
    EXPECT_EQ(rows.intPair->Edit1()->text(), "x"); // not re-read

    typeAndEnter(rows.realPair->Edit1(), "2,5");
    EXPECT_DOUBLE_EQ(element->realFirst, 2.5);
    EXPECT_DOUBLE_EQ(element->realSecond, 1.5);
}

// A refused name must leave three things in step: the stored colour, the swatch and the colour the
// dialog would open with. After "255" all three stay at 0x0000FF when "red" is typed.
TEST_F(PropertyEntriesTest, ColorRowAcceptsHexAndDecimalAndRejectsNames) {
    EXPECT_EQ(rows.color->Edit()->text(), "$00FFFFFF");
    struct Case {
        QString typed;
        uint32_t expected;
    } cases[] = {
        {"$0000FF", 0x0000FF},
        {"$00FF00", 0x00FF00},
        {"255", 0x0000FF},
        {"red", 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(rows.color->Edit(), c.typed);
        EXPECT_EQ(element->color, c.expected);
        EXPECT_EQ(rows.color->Swatch()->BrushColor(), c.expected);
        EXPECT_EQ(rows.color->DialogColor(), c.expected);
    }
    // The swatch is painted in the colour: red.
    QImage image = rows.color->Swatch()->grab().toImage();
    // The lowest byte of the colour number is red, so 0x0000FF is painted as (255, 0, 0). This is
    // the reverse of the common RRGGBB order and easy to get wrong when adding cases.
    EXPECT_EQ(image.pixelColor(20, 12), QColor(255, 0, 0));
}

// A cancelled dialog must not call the setter at all, not even with the old colour, which the
// empty log proves. The offered value shows that the dialog opens with the instrument's current
// colour.
TEST_F(PropertyEntriesTest, ColorDialogWritesOnlyWhenConfirmed) {
    uint32_t offered = 0;
    PropertyDialogs::ChooseColor = [&](uint32_t current) -> std::optional<uint32_t> {
        offered = current;
        return std::nullopt;
    };
    element->log.clear();
    QTest::mouseClick(rows.color->DialogButton(), Qt::LeftButton);
    EXPECT_EQ(offered, 0xFFFFFFu);
    EXPECT_TRUE(element->log.empty());
    EXPECT_EQ(rows.color->Edit()->text(), "$00FFFFFF");

    PropertyDialogs::ChooseColor = [](uint32_t) { return std::optional<uint32_t>(0x123456); };
    // The swatch is a second way into the same dialog, next to the button. A confirmed colour is
    // shown with eight hexadecimal digits, so 0x123456 appears as "$00123456".
    QTest::mouseClick(rows.color->Swatch(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(element->color, 0x123456u);
    EXPECT_EQ(rows.color->Edit()->text(), "$00123456");
    EXPECT_EQ(rows.color->Swatch()->BrushColor(), 0x123456u);
}

// The two boxes of the font row behave differently on bad input. A refused size is replaced by the
// stored one, here "10", while a refused name stays visible on light red. Neither stops the other
// half from being written.
TEST_F(PropertyEntriesTest, FontRowWritesNameEvenWhenTheSizeIsRejected) {
    EXPECT_EQ(rows.font->NameEdit()->text(), "Arial");
    EXPECT_EQ(rows.font->SizeEdit()->text(), "10");
    rows.font->SizeEdit()->setText("groß");
    typeAndEnter(rows.font->NameEdit(), "Courier");
    EXPECT_EQ(element->font.Name, "Courier");
    EXPECT_EQ(element->font.Size, 10);
    EXPECT_EQ(rows.font->SizeEdit()->text(), "10");
    typeAndEnter(rows.font->SizeEdit(), "14");
    EXPECT_EQ(element->font, (FontRecord{"Courier", 14, 0x000000, 0}));
}

// Button and swatch lead to different dialogs, so both are cancelled here. Comparing the font
// alone would miss a setter call that wrote back the same record; the empty log rules that out.
TEST_F(PropertyEntriesTest, FontDialogsChangeNothingWhenCancelled) {
    PropertyDialogs::ChooseFont = [](const FontRecord&) { return std::optional<FontRecord>(); };
    PropertyDialogs::ChooseColor = [](uint32_t) { return std::optional<uint32_t>(); };
    element->log.clear();
    QTest::mouseClick(rows.font->DialogButton(), Qt::LeftButton);
    QTest::mouseClick(rows.font->Swatch(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(element->log.empty());
    EXPECT_EQ(element->font, (FontRecord{"Arial", 10, 0x000000, 0}));
    EXPECT_EQ(rows.font->Swatch()->BrushColor(), 0x000000u);
}

TEST_F(PropertyEntriesTest, FontDialogsWriteTheWorkingFontWhenConfirmed) {
    FontRecord offered;
    PropertyDialogs::ChooseFont = [&](const FontRecord& current) {
        offered = current;
        return std::optional<FontRecord>(FontRecord{"", 20, 0x000000, kFontBold});
    };
    QTest::mouseClick(rows.font->DialogButton(), Qt::LeftButton);
    EXPECT_EQ(offered, (FontRecord{"Arial", 10, 0x000000, 0}));
    // A font without a name is written as "default".
    EXPECT_EQ(element->font, (FontRecord{"default", 20, 0x000000, kFontBold}));
    EXPECT_EQ(rows.font->NameEdit()->text(), "default");
    EXPECT_EQ(rows.font->SizeEdit()->text(), "20");

    PropertyDialogs::ChooseColor = [](uint32_t) { return std::optional<uint32_t>(0x0000FF); };
    QTest::mouseClick(rows.font->Swatch(), Qt::LeftButton, {}, QPoint(5, 5));
    // The colour dialog changes one part of the record. Name, size and bold style still come from
    // the font confirmed just before, so the row has to keep working on the latest font and not on
    // the one first shown.
    EXPECT_EQ(element->font, (FontRecord{"default", 20, 0x0000FF, kFontBold}));
    EXPECT_EQ(rows.font->Swatch()->BrushColor(), 0x0000FFu);
}

// The path is shortened only for a file directly in the directory of the project file, here
// "/daten/projekte/". A file in a folder below it keeps its full path, just like one somewhere
// else, so matching the start of the path is not enough.
TEST_F(PropertyEntriesTest, PictureInTheProjectDirectoryIsStoredByItsBareName) {
    fileLoad.SetProjectFile("/daten/projekte/anlage.gaux");
    FileDialogRequest asked;
    std::string answer;
    // Both locals are captured by reference: the loop changes the dialog's answer by assigning to
    // it, and the last request stays readable in asked after the loop.
    PropertyDialogs::ChooseFile = [&](const FileDialogRequest& request) {
        asked = request;
        return std::optional<std::string>(answer);
    };
    struct Case {
        std::string chosen;
        std::string stored;
    } cases[] = {
        {"/daten/projekte/pumpe.png", "pumpe.png"},
        {"/daten/bilder/pumpe.png", "/daten/bilder/pumpe.png"},
        {"/daten/projekte/unter/pumpe.png", "/daten/projekte/unter/pumpe.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        answer = c.chosen;
        QTest::mouseClick(rows.picture->DialogButton(), Qt::LeftButton);
        EXPECT_EQ(element->picture, c.stored);
        EXPECT_EQ(rows.picture->Edit()->text().toStdString(), c.stored);
    }
    EXPECT_EQ(asked.Title, "Bilddatei auswählen");
    EXPECT_EQ(asked.Directory, "/daten/projekte/");
    EXPECT_TRUE(asked.MustExist);
    EXPECT_FALSE(asked.Save);

    // The answer still holds the last path of the table, so that is what the file row stores and
    // what must survive the cancelled dialog further down. This row asks for a save dialog, where
    // the picture row asks for an existing file.
    QTest::mouseClick(rows.file->DialogButton(), Qt::LeftButton);
    EXPECT_EQ(asked.Title, "Dateiname");
    EXPECT_TRUE(asked.Save);

    PropertyDialogs::ChooseFile = [](const FileDialogRequest&) {
        return std::optional<std::string>();
    };
    QTest::mouseClick(rows.file->DialogButton(), Qt::LeftButton);
    EXPECT_EQ(element->file, "/daten/projekte/unter/pumpe.png");
    typeAndEnter(rows.file->Edit(), "log.txt");
    EXPECT_EQ(element->file, "log.txt");
}

TEST_F(PropertyEntriesTest, CheckBoxAndSelectionWriteOnUserChangesOnly) {
    // The fields are set directly, past the setters, so any note in the log must come from the
    // rows. Qt also signals a changed check box or selection when the program sets it, so the rows
    // have to tell that apart from a change by the user.
    element->flag = true;
    element->choice = 2;
    element->log.clear();
    TPropertyEditor::RefreshEntries();
    EXPECT_TRUE(element->log.empty()); // showing values writes nothing
    EXPECT_TRUE(rows.flag->CheckBox()->isChecked());
    EXPECT_EQ(rows.choice->ComboBox()->currentIndex(), 2);

    // A click without a position goes to the middle of the widget, which can miss the clickable
    // part of a check box without a label. The Up key below moves the selection from index 2 to 1,
    // hence "choice 1".
    QTest::mouseClick(rows.flag->CheckBox(), Qt::LeftButton, {}, QPoint(8, 10)); // the box itself
    rows.choice->ComboBox()->setFocus();
    QTest::keyClick(rows.choice->ComboBox(), Qt::Key_Up);
    EXPECT_EQ(element->log, (std::vector<std::string>{"flag off", "choice 1"}));
}

// The rows are stacked without gaps, so the next row starts exactly one height further down: 1
// pixel below the top of the separator and 200 below that of the description.
TEST_F(PropertyEntriesTest, SeparatorTakesOnePixelAndDescriptionItsHeight) {
    EXPECT_EQ(rows.line->height(), 1);
    EXPECT_EQ(rows.afterLine->y(), rows.line->y() + 1);
    EXPECT_EQ(rows.description->height(), 200);
    EXPECT_EQ(rows.afterDescription->y(), rows.description->y() + 200);
    EXPECT_FALSE(rows.description->isEnabled());
    EXPECT_EQ(rows.description->TextBox()->toPlainText(), "Erste Zeile\nZweite Zeile");
    EXPECT_EQ(rows.description->TextBox()->document()->blockCount(), 2);

    // The separator is a silver line from x 10 to 359.
    QImage image = rows.line->grab().toImage();
    // Both ends of the line are included, which makes it 350 pixels wide. The pixel at x 5 lies
    // left of it and must still show the panel's ground.
    EXPECT_EQ(image.pixelColor(10, 0), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixelColor(359, 0), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixelColor(5, 0), QColor(0xF0, 0xF0, 0xF0));
}

// The real row comes right after the count row, so hiding that one lifts it by one row height of
// 40. Hiding a row is followed by a call to ArrangeEntries, which places the rows again.
TEST_F(PropertyEntriesTest, ArrangeEntriesClosesTheGapOfHiddenRows) {
    const int belowTop = rows.real->y();
    rows.count->hide();
    TPropertyEditor::ArrangeEntries();
    EXPECT_EQ(rows.real->y(), belowTop - 40);
    rows.count->show();
    TPropertyEditor::ArrangeEntries();
    EXPECT_EQ(rows.real->y(), belowTop);
}

// Neither Enter nor a click into another box happens here. The check before HidePanel shows that
// typing alone writes nothing, so it is the hiding that has to save the text.
TEST_F(PropertyEntriesTest, HidePanelCommitsTheTextBeingTyped) {
    rows.text->Edit()->setFocus(Qt::MouseFocusReason);
    rows.text->Edit()->selectAll();
    QTest::keyClicks(rows.text->Edit(), "getippt");
    EXPECT_EQ(element->text, "alt");
    TPropertyEditor::HidePanel();
    EXPECT_EQ(element->text, "getippt");
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(PropertyEntriesTest, KindWithoutListingShowsTheMessageAndAnEmptyPanel) {
    auto* stray = new ProbeElement(context);
    // Changed after construction, because the constructor sets the probe's own kind. A missing
    // listing must give exactly one message, hide the listing shown before and leave the panel
    // itself open.
    stray->Kind = 0; // a kind number no listing was ever registered for
    TPropertyEditor::ShowElement(stray);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "EEInit in Unit uInit nicht aufgerufen!");
    EXPECT_TRUE(TPropertyEditor::Listing(kProbeKind)->ScrollBox()->isHidden());
    EXPECT_FALSE(panel->isHidden());
}

// Builds no probe listing: these tests fetch the listings of real instrument kinds from
// TPropertyEditor.
class InstrumentListingTest : public InstrumentFixture {};

TEST_F(InstrumentListingTest, TwoNumericDisplaysShareTheListingAndARenameHitsTheShownOne) {
    auto* first = TGXNumericDisp::CreateOnCanvas(context);
    auto* second = TGXNumericDisp::CreateOnCanvas(context);
    first->SetDenom("Erste");
    second->SetDenom("Zweite");
    TEEListing* listing = TPropertyEditor::Listing(kNumericDisplay);
    // The row is picked by its position in the listing, so inserting a row above it shifts the
    // index. The cast gives null if another kind of row stands there, and the assertion stops the
    // test before it is used.
    auto* name = dynamic_cast<TEEEZeichenUAuswahl*>(listing->Entries[2]);
    ASSERT_NE(name, nullptr);

    TPropertyEditor::ShowElement(first);
    EXPECT_EQ(name->Edit()->text(), "Erste");
    TPropertyEditor::ShowElement(second);
    EXPECT_EQ(name->Edit()->text(), "Zweite");
    name->Edit()->setFocus(Qt::MouseFocusReason);
    name->Edit()->selectAll();
    QTest::keyClicks(name->Edit(), "Neu");
    QTest::keyClick(name->Edit(), Qt::Key_Return);
    EXPECT_EQ(second->GetDenom(), "Neu");
    EXPECT_EQ(first->GetDenom(), "Erste");
}

// Both instruments use the same row object, so unsaved text could easily end up in the wrong one.
// ShowElement has to commit it to the old instrument first and then load the new one, whose name
// is still empty.
TEST_F(InstrumentListingTest, TextTypedForOneInstrumentNeverReachesTheNextShown) {
    auto* first = TGXNumericDisp::CreateOnCanvas(context);
    auto* second = TGXNumericDisp::CreateOnCanvas(context);
    auto* name =
        dynamic_cast<TEEEZeichenUAuswahl*>(TPropertyEditor::Listing(kNumericDisplay)->Entries[2]);
    TPropertyEditor::ShowElement(first);
    name->Edit()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(name->Edit(), "Erste");
    TPropertyEditor::ShowElement(second);
    EXPECT_EQ(first->GetDenom(), "Erste");
    EXPECT_EQ(second->GetDenom(), "");
    EXPECT_EQ(name->Edit()->text(), "");

    // Marking the shown instrument again keeps what was typed, too.
    name->Edit()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(name->Edit(), "Zweite");
    TPropertyEditor::ShowElement(second);
    EXPECT_EQ(second->GetDenom(), "Zweite");
    EXPECT_EQ(name->Edit()->text(), "Zweite");
}

// The box of a row of this kind in the listing shown now.
template <class Row> QLineEdit* shownEdit() {
    // Goes by the kind shown now, so ShowElement must have run before. The first row of the wanted
    // type wins, and null comes back when the listing has none, so callers that are not sure of
    // the row should check the result.
    for (TEEEintrag* entry : TPropertyEditor::Listing(TPropertyEditor::CurrentKind)->Entries)
        if (auto* row = dynamic_cast<Row*>(entry))
            return row->Edit();
    return nullptr;
}

// Amber marks an input that is stored although it does not compile, while light red marks one that
// was not stored.
const QColor kLightAmber(255, 230, 160);

TEST_F(InstrumentListingTest, InputThatDoesNotCompileIsKeptAndSaysWhereAndWhy) {
    // Positions count from 1. In "2*-3" the minus is the third character, so the message names 3.
    // When something is missing at the end, the number is that of the last character: "#5+" gives
    // 3. In "'ä'+#" the result is 5, where counting UTF-8 bytes would give 6.
    struct Case {
        int kind;
        QString typed;
        QString why; // empty: it compiles (or is empty)
    } cases[] = {
        {kNumericDisplay, "#5+1", ""},
        {kNumericDisplay, "#2*(3+", "Klammer fehlt nach Zeichen 6"},
        {kNumericDisplay, "", ""},
        {kNumericDisplay, "#5+", "Wert fehlt nach Zeichen 3"},
        {kNumericDisplay, "2*-3", "Zahl, Kanal oder Klammer erwartet statt „-“ bei Zeichen 3"},
        {kNumericDisplay, "pi(1)", "Falsche Anzahl Werte für „pi“ bei Zeichen 1"},
        {kNumericDisplay, "1=2", "Rechenzeichen erwartet statt „=“ bei Zeichen 2"},
        {kNumericDisplay, "#1000", "Kanal über 999 bei Zeichen 1"},
        // Characters are counted, not bytes: "ä" is one.
        {kNumericDisplay, "#1+ä", "Unbekanntes Zeichen „ä“ bei Zeichen 4"},
        {kNumericDisplay, "'ä'+#", "Kanalnummer fehlt nach Zeichen 5"},
        {kNumericDisplay, "(#1+#2", "Klammer fehlt nach Zeichen 6"},
        // The spectrum transforms an expression, as the charts do.
        {kSpectrum, "#5-#6", ""},
        {kSpectrum, "#5-", "Wert fehlt nach Zeichen 3"},
        {kRemoteLabel, "#5", ""},
        {kRemoteLabel, "#5+1", "Nur ein Kanal wie #5 erlaubt, nicht „+“ bei Zeichen 3"},
        {kPushButton, "#12", ""},
        {kPushButton, "12", "Nur ein Kanal wie #5 erlaubt, nicht „12“ bei Zeichen 1"},
    };
    // One instrument per kind, created when the table first needs it and then used again. The
    // later cases thus also show that a new input replaces the mark and the reason left by the one
    // before.
    std::map<int, TGXElement*> instruments;
    QColor plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TGXElement*& instrument = instruments[c.kind];
        if (instrument == nullptr)
            instrument = CreateInstrument(c.kind, context);
        TPropertyEditor::ShowElement(instrument);
        // The source row has a different class depending on the kind of instrument, so the
        // matching one has to be named here. A new kind in the table may need its own branch,
        // otherwise it falls through to the last one.
        QLineEdit* edit = c.kind == kNumericDisplay ? shownEdit<TEEEEingangUAuswahl>()
                          : c.kind == kRemoteLabel || c.kind == kSpectrum
                              ? shownEdit<TEEEEingang>()
                              : shownEdit<TEEEAusgangUAuswahl>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Key by key; a letter beyond ASCII comes as its text, as a keyboard sends "ä".
        for (const QChar ch : c.typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), {});
        QTest::keyClick(edit, Qt::Key_Return);
        // An expression that does not compile is still written, unlike a refused text. A
        // half-finished formula therefore is not lost.
        EXPECT_EQ(instrument->GetSource(), c.typed.toStdString()); // stored all the same
        EXPECT_EQ(edit->toolTip(), c.why);
        // The ordinary ground is taken from the first case and used for the later ones, so the
        // first entry of the table has to be an input that compiles.
        if (!plain.isValid())
            plain = groundOf(edit);
        EXPECT_EQ(groundOf(edit), c.why.isEmpty() ? plain : kLightAmber);
    }
    // Checked on their own: no channel list learnt of any of them.
    for (const TKanal& channel : terminal.ChannelTable)
        EXPECT_TRUE(channel.Listeners.empty() && channel.Senders.empty());
}

// The source is set on the instrument and not typed, so showing it must be enough to check it.
// "min(#1;#2" has nine characters, which is why the missing bracket is reported after character 9.
TEST_F(InstrumentListingTest, StoredInputThatDoesNotCompileShowsAtOnceUntilRetyped) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    display->SetSource("min(#1;#2");
    TPropertyEditor::ShowElement(display);
    QLineEdit* edit = shownEdit<TEEEEingangUAuswahl>();
    EXPECT_EQ(edit->toolTip(), "Klammer fehlt nach Zeichen 9");
    EXPECT_EQ(groundOf(edit), kLightAmber);
    // The mark belongs to the stored text: typing takes it away.
    edit->setFocus(Qt::MouseFocusReason);
    // Puts the cursor behind the last character without selecting anything, so the bracket is
    // added to the text and does not replace it or land in the middle.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_ParenRight);
    EXPECT_EQ(edit->toolTip(), "");
    EXPECT_NE(groundOf(edit), kLightAmber);
    // A quote is refused before anything is compiled: light red, the source stays.
    QTest::keyClicks(edit, "\"");
    // The box now holds the closing bracket and a quote. The quote makes the whole text refused,
    // so the bracket is not stored either and the source stays the incomplete one from the start.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(display->GetSource(), "min(#1;#2");
    EXPECT_EQ(groundOf(edit), kLightRed);
}

// The position and size rows name the limit of the instrument's setters.
TEST_F(InstrumentListingTest, PositionAndSizeRefusalsNameTheLimit) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    TPropertyEditor::ShowElement(display);
    TEEListing* listing = TPropertyEditor::Listing(kNumericDisplay);
    // Rows 6 and 7 are position and size, each with two boxes, so four setters are tried with
    // 9001, just over the limit of 9000. The message names that limit, where the probe's position
    // row gives only the general reason.
    for (int row : {6, 7}) {
        auto* pair = dynamic_cast<TEEEIntPaar*>(listing->Entries[row]);
        ASSERT_NE(pair, nullptr);
        for (QLineEdit* edit : {pair->Edit1(), pair->Edit2()}) {
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, "9001");
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(edit->toolTip(), "Nicht übernommen: Erlaubt sind Werte bis 9000.");
            EXPECT_EQ(groundOf(edit), kLightRed);
        }
    }
    // None of the four refused values may have moved or resized the display, so it still has the
    // geometry it was created with.
    EXPECT_EQ(display->geometry(), QRect(0, 0, 200, 50));
}

TEST_F(InstrumentListingTest, ListingScrollsVerticallyOnly) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    TPropertyEditor::ShowElement(display);
    QScrollArea* box = TPropertyEditor::Listing(kNumericDisplay)->ScrollBox();
    EXPECT_FALSE(box->isHidden());
    QApplication::processEvents(); // the form lays out the shown box
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Switching the horizontal bar off only hides it. The content must also be no wider than the
    // visible area, or its right edge would be cut off with no way to reach it.
    EXPECT_LE(box->widget()->width(), box->viewport()->width());
}

// The listing of the previous kind has to disappear when the next one shows, as both belong to the
// same panel. CurrentKind must follow, since helpers such as shownEdit find the visible listing
// through it.
TEST_F(InstrumentListingTest, ShowingAnotherKindSwapsTheListings) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    auto* label = CreateInstrument(kRemoteLabel, context);
    TPropertyEditor::ShowElement(display);
    TPropertyEditor::ShowElement(label);
    EXPECT_TRUE(TPropertyEditor::Listing(kNumericDisplay)->ScrollBox()->isHidden());
    EXPECT_FALSE(TPropertyEditor::Listing(kRemoteLabel)->ScrollBox()->isHidden());
    EXPECT_EQ(TPropertyEditor::CurrentKind, kRemoteLabel);
}

} // namespace
} // namespace gaugix::testing
