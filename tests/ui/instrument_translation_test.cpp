// The instruments in English: the translation built from the instruments' .ts is
// installed before the listings are made, as the program does at start-up. Rows,
// choices, descriptions, readouts and messages come out in English, every caption
// keeps clear of the inputs beside it, and numbers keep the decimal separator the
// system chose.
#include "instrument_fixture.h"

#include "elements/file_error_message.h"
#include "instruments/charts/spectrum_chart.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "text/file_error_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTranslator>

#include <algorithm>
#include <atomic>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace gaugix::testing {
namespace {

// Reads back what property rows, tooltips, readouts and file errors show with the English
// translator installed, and repeats some checks without it. The translator has to be in place
// before the fixture's set-up builds the listings; a virtual function, overridden in the German
// class, decides whether it is loaded. Tests reach a listing by kind and a row by its index, so
// they depend on the row order. The decimal separator is set apart from the language and starts as
// a comma. The array names the kinds whose captions are measured.
constexpr int kAllKinds[] = {kAnalogDisplay, kNumericDisplay, kTimeChart, kMultiTimeChart,
                             kRemoteLabel,   kStringSend,     kSwitchBar, kPushButton,
                             kLed,           kFileRecorder,   kPicture,   kSpectrum,
                             kXYChart,       kTableRecorder};

// The listings are made in the fixture's set-up, so the language is chosen first.
class InstrumentTranslationTest : public InstrumentFixture {
protected:
    void SetUp() override {
#ifndef GAUGIX_INSTRUMENTS_QM
        // GTEST_SKIP returns from SetUp, so the test body does not run. The check comes before
        // english() is asked, so the German tests are skipped as well.
        GTEST_SKIP() << "lrelease was not found, so there is no translation to test";
#else
        // Asked in SetUp and not in a constructor, where a call would not reach the override of
        // the derived class.
        if (english()) {
            ASSERT_TRUE(m_translator.load(QStringLiteral(GAUGIX_INSTRUMENTS_QM)));
            ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
        }
        // A failed assertion above returns before this line, so no listings are built without the
        // translation the test asked for.
        InstrumentFixture::SetUp();
#endif
    }

    void TearDown() override {
        // The form and its listings go first, so no rows are left when the translator is taken
        // out. In the German tests it was never installed, and removing it merely returns false.
        InstrumentFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    virtual bool english() const {
        return true;
    }

    std::vector<std::string> rowsOf(int kind, bool withChoices = false) {
        std::vector<std::string> rows;
        for (TEEEintrag* entry : TPropertyEditor::Listing(kind)->Entries)
            rows.push_back(describe(entry, withChoices));
        return rows;
    }

    // Types text into the box and finishes it with Enter, as a user does.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        // Clears the selected text as a step of its own, so typing an empty text would also leave
        // the box empty.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The index counts titles and separator lines too: in the time chart's listing, row 9 is the
    // sample period and row 22 the description. The result is null when the entry at that index is
    // of another class.
    template <class Row> static Row* row(int kind, int index) {
        return dynamic_cast<Row*>(TPropertyEditor::Listing(kind)->Entries.at(index));
    }

private:
    QTranslator m_translator;
};

// The same checks without a translator: what holds for English must hold for the
// German the layout was made for.
class InstrumentGermanTest : public InstrumentTranslationTest {
protected:
    bool english() const override { return false; }
};

TEST_F(InstrumentTranslationTest, TimeChartListingIsInEnglish) {
    const std::vector<std::string> expected = {
        "TEEETitel Time chart",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Show",
        "TEEEEingangUAuswahl Input|Show|=",
        "TEEEZeichenUAuswahl Unit|Show",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Size|Width|Height",
        "TEEELinie",
        "TEEERealFeld Sample period/s",
        "TEEELinie",
        "TEEERealPaar Time axis X|Min|Max",
        "TEEERealPaar Value axis Y|Min|Max",
        "TEEELinie",
        "TEEEIntPaar Grid|Time X|Value Y",
        "TEEELinie",
        "TEEEFarbe Background colour",
        "TEEEFarbe Plot background",
        "TEEEFarbe Curve colour",
        "TEEEFarbe Frame colour",
        "TEEEIntFeld Frame width",
        "TEEELinie",
        "TEEEBeschreibung",
    };
    EXPECT_EQ(rowsOf(kTimeChart), expected);
    auto* description = row<TEEEBeschreibung>(kTimeChart, 22);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->TextBox()->toPlainText(),
              "Records the numbers (\"F\") computed by the expression in Input. Samples are "
              "taken from the internal memory at the interval set in \"Sample period\" (in "
              "seconds), so the input need not be updated at the same rate.\nE.g.: Input "
              "\"#5\" with the command \"#5F12.3;\" records \"12.3\"");
    // What the instrument keeps is still the German text it was given.
    EXPECT_TRUE(description->Text().starts_with("Zeichnet Zahlenwerte"));
}

TEST_F(InstrumentTranslationTest, NumberedRowsAndChoicesAreInEnglish) {
    const struct {
        int kind;
        const char* row;
    } cases[] = {
        {kMultiTimeChart, "TEEEEingangUAuswahl Input 3|Active|="},
        {kXYChart, "TEEEEingang Input Y2|="},
        {kLed, "TEEEFarbe Light colour (=1)"},
        {kSwitchBar, "TEEETitel Switch bar"},
        {kSwitchBar, "TEEEAuswahlbox Orientation|Horizontal/Vertical"},
        // The title and this mode share their German word, not their English one.
        {kSwitchBar, "TEEEAuswahlbox Mode|XOR - radio bar/Switch array/DIP switches"},
        {kSpectrum, "TEEEAuswahlbox Window|Rectangle/Hann/Hamming/Blackman"},
        {kTableRecorder, "TEEEAuswahlbox Write line|on every value/every sample period"},
        {kPicture, "TEEEBildDatei Picture file (=1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Choices are included, so a row with a list reads like "Orientation|Horizontal/Vertical"
        // and one comparison covers both the caption and its choices.
        const std::vector<std::string> rows = rowsOf(c.kind, true);
        // Looks for the single row anywhere in the listing, so these cases do not depend on row
        // positions.
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end());
    }
}

TEST_F(InstrumentTranslationTest, CompileMessagesAndRefusalsAreInEnglish) {
    TGXElement* display = CreateInstrument(kNumericDisplay, context);
    // The rows edit the element being shown, so this has to come before anything is typed.
    TPropertyEditor::ShowElement(display);
    QLineEdit* input = row<TEEEEingangUAuswahl>(kNumericDisplay, 3)->Edit();
    const struct {
        const char* typed;
        const char* why;
    } cases[] = {
        {"#2*(3+", "Bracket missing after character 6"},
        {"2*-3", "Number, channel or bracket expected instead of “-” at character 3"},
        {"1=2", "Operator expected instead of “=” at character 2"},
        {"#1000", "Channel above 999 at character 1"},
    };
    // Positions in the messages count from 1. In "2*-3" the minus is character 3; "#2*(3+" has six
    // characters, so its missing bracket is reported after character 6; "#1000" is reported at its
    // "#", character 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(input, QString::fromUtf8(c.typed));
        // An expression that does not compile is still stored as the source, and the tooltip only
        // explains it. The decimals field below refuses its text instead.
        EXPECT_EQ(display->GetSource(), c.typed); // kept all the same
        EXPECT_EQ(input->toolTip(), QString::fromUtf8(c.why));
    }

    QLineEdit* decimals = row<TEEEIntFeld>(kNumericDisplay, 9)->Edit();
    // The sign alone is enough for a refusal, and the reason appears as the field's tooltip.
    type(decimals, "-2");
    EXPECT_EQ(decimals->toolTip(),
              "Not taken: only the digits 0 to 9 are allowed, without sign or blanks.");
}

TEST_F(InstrumentTranslationTest, NumbersKeepTheSystemsDecimalSeparator) {
    auto* chart = CreateInstrument(kTimeChart, context);
    TPropertyEditor::ShowElement(chart);
    QLineEdit* period = row<TEEERealFeld>(kTimeChart, 9)->Edit();
    // Typed with a point while the comma is set: the entry is accepted and written back as "0,25".
    type(period, "0.25");
    EXPECT_EQ(period->text(), "0,25");
    // Takes effect on the listing already built, so a typed "0,5" now comes back as "0.5". The
    // fixture's TearDown sets the comma again for the next test.
    SetDecimalSeparator('.');
    type(period, "0,5");
    EXPECT_EQ(period->text(), "0.5");
    type(period, "abc");
    EXPECT_EQ(period->toolTip(), "Not taken: that is not a number. Allowed are, for example, "
                                 "12.5 or -3 or 1.5E-3.");
}

TEST_F(InstrumentTranslationTest, SpectrumReadoutIsInEnglishWithTheSystemsNumbers) {
    auto* spectrum = TGXSpectrum::CreateOnCanvas(context);
    spectrum->SetSource("#5");
    spectrum->SetDutycycle(0.01); // 100 Hz sampling
    // The bin width is 100 Hz / 64 = 1.5625 Hz, and 8 * 1.5625 = 12.5, so the test tone falls
    // exactly on a bin. Filling 64 values at 0.01 s each takes about 0.64 s.
    spectrum->SetPoints(64);      // bins 1,5625 Hz apart: 12,5 Hz is bin 8
    spectrum->SetWindow(1);
    // Connects the source "#5" to the terminal's channel, so it has to follow SetSource.
    elements.BuildDependencies(terminal);
    EXPECT_EQ(spectrum->PeakLabel()->text(), "Peak: – (0 of 64 values)");

    // Atomic because the test thread clears it while the device thread reads it.
    std::atomic<bool> sending{true};
    std::thread device([&] {
        const auto start = std::chrono::steady_clock::now();
        while (sending.load()) {
            // The sine is computed from the time really elapsed and not from a loop count, so
            // uneven sleeps do not shift its frequency.
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::string command =
                "#5F" + RealToText(2.0 * std::sin(2.0 * std::numbers::pi * 12.5 * t)) + ";";
            {
                // The lock covers only the decoding. The sleep is outside this block, so other
                // users of the lock are not held up by it.
                std::lock_guard lock(terminal.DecodeLock);
                terminal.Decode(command);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    spectrum->StreamStart();
    QElapsedTimer clock;
    clock.start();
    // qWait keeps the event loop turning and RedrawDisplayElements stands in for the display tick.
    // After 10 seconds the loop gives up, and the comparison of the readout then reports the
    // failure.
    while (!spectrum->Analyzer().HasSpectrum() && clock.elapsed() < 10000) {
        QTest::qWait(20);
        elements.RedrawDisplayElements();
    }
    spectrum->StreamStop();
    sending.store(false);
    // The thread uses the local flag and the fixture's terminal by reference, so it has to end
    // before either goes away. The flag must be cleared first, or join would wait forever.
    device.join();
    // Only the beginning is compared. The frequency keeps its comma although the words around it
    // are English.
    EXPECT_TRUE(spectrum->PeakLabel()->text().startsWith("Peak: 12,5 Hz  "))
        << spectrum->PeakLabel()->text().toStdString();
}

TEST_F(InstrumentTranslationTest, FileErrorsAreInEnglish) {
    EXPECT_EQ(FileErrorMessage(ENOSPC), "No space left on the disk");
    EXPECT_EQ(FileErrorMessage(kNotAPlainFile), "Not a plain file (a device, a pipe or a folder)");
    // One the program has no words for keeps its number and the system's text.
    EXPECT_TRUE(FileErrorMessage(EXDEV).startsWith(QStringLiteral("System error %1 (").arg(EXDEV)));
}

TEST_F(InstrumentGermanTest, FileErrorsStayAsTheEngineWordsThem) {
    // The list mixes errors the program has its own words for with EXDEV, which it has none for,
    // so the number-and-system-text form is compared too.
    for (int error : {ENOSPC, EACCES, kNotAPlainFile, EXDEV})
        EXPECT_EQ(FileErrorMessage(error).toStdString(), FileErrorText(error));
}

// A caption ends a few pixels before the next thing to its right in its row (an
// input, a check box, a "=" or a second caption), and a check box's text ends
// inside the row.
constexpr int kCaptionGap = 2;

// For each label and captioned button, finds the nearest left edge to its right on the same line
// and requires the text to end at least kCaptionGap before it. A caption at x=10 with an input at
// x=90 may be at most 78 pixels wide, since 10 + 78 = 90 - 2.
void expectCaptionsFit(int kind) {
    for (TEEEintrag* entry : TPropertyEditor::Listing(kind)->Entries) {
        // Direct children only, because geometry() is relative to the parent: widgets nested
        // inside an input would have coordinates that cannot be compared with the row's.
        const QList<QWidget*> parts = entry->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* part : parts) {
            const bool isLabel = qobject_cast<QLabel*>(part) != nullptr;
            // Buttons without text carry no caption to measure, but they still count as neighbours
            // in the inner loop.
            const bool isCheckBox = qobject_cast<QAbstractButton*>(part) != nullptr &&
                                    !qobject_cast<QAbstractButton*>(part)->text().isEmpty();
            if (!isLabel && !isCheckBox)
                continue;
            const QRect shown = part->geometry();
            // Without a neighbour to the right, the row's own width is the limit.
            int room = TEEEintrag::kWidth;
            for (QWidget* other : parts) {
                const QRect rect = other->geometry();
                // QRect::bottom() is top + height - 1, so a widget at y=20 below one with y=0 and
                // height 20 is not on its line: 20 < 19 is false.
                const bool sameLine = rect.top() < shown.bottom() && rect.bottom() > shown.top();
                if (other != part && sameLine && rect.left() > shown.left())
                    room = std::min(room, rect.left());
            }
            const QString text = isLabel ? qobject_cast<QLabel*>(part)->text()
                                         : qobject_cast<QAbstractButton*>(part)->text();
            if (text.startsWith(QLatin1Char('=')))
                continue; // "=" and "=>" lead into their box on purpose
            SCOPED_TRACE(text.toStdString());
            // Uses the width the text asks for and not the widget's actual width, since a label
            // with a fixed geometry cuts its text without growing.
            EXPECT_LE(shown.left() + part->sizeHint().width(), room - kCaptionGap);
        }
    }
}

TEST_F(InstrumentTranslationTest, EveryCaptionFitsBesideItsInputs) {
    // A new kind is covered only once it is added to kAllKinds. The trace names the kind in a
    // failure.
    for (int kind : kAllKinds) {
        SCOPED_TRACE(kind);
        expectCaptionsFit(kind);
    }
}

TEST_F(InstrumentGermanTest, EveryCaptionFitsBesideItsInputs) {
    for (int kind : kAllKinds) {
        SCOPED_TRACE(kind);
        expectCaptionsFit(kind);
    }
}

} // namespace
} // namespace gaugix::testing
