// The table recorder as an instrument: its section with only the columns it has,
// a project without one saving as before, the columns typed in the property panel,
// and recordings made through the real decoder, display tick and connect steps, on
// every value and at the sampling period.
#include "recorder_fixture.h"

#include "elements/frame_shape.h"
#include "instruments/recorders/table_recorder.h"
#include "properties/ee_line_list_entry.h"
#include "properties/ee_listing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <filesystem>
#include <thread>

namespace gaugix::testing {
namespace {

class TableRecorderTest : public RecorderFixture {
protected:
    void SetUp() override {
        RecorderFixture::SetUp();
        recorder = TGXTableRec::CreateOnCanvas(context);
    }
    // The data lines of the recording, without header and "---" lines.
    std::vector<std::string> dataLines(const std::string& name) {
        std::vector<std::string> data;
        for (const std::string& line : readLines(dir + name))
            if (line.rfind("---", 0) != 0 && line.rfind("sep=", 0) != 0 && line.rfind("Nr", 0) != 0)
                data.push_back(line);
        return data;
    }

    TGXTableRec* recorder = nullptr;
};

TEST_F(TableRecorderTest, NewRecorderWorksUnseenWithTwoColumns) {
    EXPECT_EQ(recorder->Kind, kTableRecorder);
    EXPECT_TRUE(recorder->EditOnly);
    EXPECT_TRUE(recorder->Streams);
    EXPECT_EQ(recorder->GetColumnsText(), "Wert1 = #5\nWert2 = #6");
    EXPECT_EQ(recorder->CaptionLabel()->text(), "Tabelle (2 Spalten)");
    EXPECT_EQ(recorder->FileLabel()->text(), "tabelle.csv");
}

TEST_F(TableRecorderTest, ColumnsTextIsReadLineByLine) {
    const struct {
        const char* text;
        const char* shown;
        const char* header; // the names the header line gives
    } cases[] = {
        {"Druck = #5\n\n  Temp=#6/10  \n", "Druck = #5\nTemp = #6/10", "Druck|Temp"},
        {"#7", " = #7", "#7"},
        {"= #7*2\nx = y=#5;y", " = #7*2\nx = y=#5;y", "#7*2|x"},
        {"#5==1", " = #5==1", "#5==1"},
    };
    for (const auto& c : cases) {
        recorder->SetColumnsText(c.text);
        EXPECT_EQ(recorder->GetColumnsText(), c.shown) << c.text;
        std::string header;
        for (const std::string& name : recorder->HeaderNames())
            header += (header.empty() ? "" : "|") + name;
        EXPECT_EQ(header, c.header) << c.text;
    }
    std::string many;
    for (int i = 1; i <= 33; ++i)
        many += "k" + std::to_string(i) + " = #" + std::to_string(i) + "\n";
    EXPECT_EQ(TGXTableRec::ColumnsTextRefusal(many), "Nicht übernommen: Höchstens 32 Spalten.");
    EXPECT_EQ(TGXTableRec::ColumnsTextRefusal(" \n"), "Nicht übernommen: Mindestens eine Spalte.");
    recorder->SetColumnsText(many); // not taken
    EXPECT_EQ(recorder->GetColumnCount(), 1);
}

TEST_F(TableRecorderTest, SectionHoldsOnlyItsColumnsAndReadsBackTheSame) {
    recorder->SetColumnsText("Druck = #5\n = #6*2\nFeuchte = #7");
    recorder->SetFileName("messung.csv");
    recorder->SetSampled(true);
    recorder->SetDutycycle(0.5);
    recorder->SetDateTime(true);
    const std::string saved = SaveAll();
    EXPECT_EQ(saved, lines({"GXTABLEREC", "denom \"Tabelle\"", "columns 3", "name1 \"Druck\"",
                            "source1 \"#5\"", "name2 \"\"", "source2 \"#6*2\"", "name3 \"Feuchte\"",
                            "source3 \"#7\"", "position x=0 y=0", "size x=140 y=40",
                            "file \"messung.csv\"", "sampled true", "dutycycle 0,5", "ordinal true",
                            "timestamp true", "datetime true", "csvfile true"}));
    recorder->Destroy();
    Load(saved);
    ASSERT_EQ(elements.Elements.size(), 1u);
    EXPECT_EQ(SaveAll(), saved);
    auto* loaded = dynamic_cast<TGXTableRec*>(elements.Elements[0]);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CaptionLabel()->text(), "Tabelle (3 Spalten)");

    // Fewer columns read over it (undo does so) leave the others out.
    Load(lines({"GXTABLEREC", "columns 1", "name1 \"a\"", "source1 \"#1\"", "name2 \"b\""}));
    auto* small = dynamic_cast<TGXTableRec*>(elements.Elements.back());
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->GetColumnsText(), "a = #1");
}

// The other kinds' sections are untouched by the new kind: a project without a
// table recorder saves as it was read.
TEST_F(TableRecorderTest, AProjectWithoutATableRecorderSavesAsBefore) {
    recorder->Destroy();
    const std::string text =
        lines({"GXFILEREC", "denom \"Rekorder\"", "source \"#5\"", "showDenom true",
               "showSource true", "position x=10 y=20", "size x=100 y=40", "file \"record.dat\"",
               "ordinal true", "timestamp false", "csvfile false"});
    Load(text);
    ASSERT_EQ(elements.Elements.size(), 1u);
    EXPECT_EQ(SaveAll(), text);
}

TEST_F(TableRecorderTest, ColumnsTypedInThePanelAreTakenWhenTheBoxLosesTheFocus) {
    TPropertyEditor::ShowElement(recorder);
    TEEEZeilenliste* list = nullptr;
    QLineEdit* nameEdit = nullptr;
    for (TEEEintrag* entry : TPropertyEditor::Listing(kTableRecorder)->Entries) {
        if (auto* found = qobject_cast<TEEEZeilenliste*>(entry))
            list = found;
        else if (!nameEdit)
            nameEdit = entry->findChild<QLineEdit*>();
    }
    ASSERT_NE(list, nullptr);
    ASSERT_NE(nameEdit, nullptr);
    EXPECT_EQ(list->Box()->toPlainText(), "Wert1 = #5\nWert2 = #6");

    list->Box()->setFocus();
    list->Box()->selectAll();
    QTest::keyClicks(list->Box(), "Druck = #5");
    QTest::keyClick(list->Box(), Qt::Key_Return);
    QTest::keyClicks(list->Box(), "Temp = #6");
    QTest::keyClick(list->Box(), Qt::Key_Return);
    QTest::keyClicks(list->Box(), "x = #7");
    EXPECT_EQ(recorder->GetColumnCount(), 2) << "nothing taken while typing";
    nameEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(recorder->GetColumnsText(), "Druck = #5\nTemp = #6\nx = #7");
    EXPECT_FALSE(list->Rejected());

    // Saving or connecting from the box commits what it holds, as leaving it does.
    list->Box()->setFocus();
    QTest::keyClick(list->Box(), Qt::Key_Return);
    QTest::keyClicks(list->Box(), "y = #8");
    EXPECT_TRUE(TPropertyEditor::CommitFocusedEntry());
    EXPECT_EQ(recorder->GetColumnCount(), 4);
    EXPECT_TRUE(list->Box()->hasFocus());

    // A text with a double quote stays in the box on light red, with the reason.
    list->Box()->setFocus();
    QTest::keyClicks(list->Box(), "\"");
    nameEdit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(list->Rejected());
    EXPECT_TRUE(list->Box()->toolTip().contains("Anführungszeichen"));
    EXPECT_TRUE(list->Box()->toPlainText().endsWith("\""));
    EXPECT_EQ(recorder->GetColumnCount(), 4);
}

// Three columns, two of them reading channel 5: each command is one line, with the
// other columns' current values, numbered in a new file in the project folder.
TEST_F(TableRecorderTest, RecordsALinePerCommandThroughTheDecoder) {
    recorder->SetColumnsText("a = #5\nb = #6\nc = #5*10");
    recorder->SetFileName("werte.csv");
    recorder->SetTimestamp(false);
    elements.BuildDependencies(terminal);

    recorder->StreamStart();
    receive("#5F1;");
    receive("#6F2,5;");
    elements.RedrawDisplayElements(); // a display tick
    receive("#5F3;");
    receive("#7F9;"); // no column reads channel 7
    elements.RedrawDisplayElements();
    recorder->StreamStop();
    receive("#5F100;"); // while disconnected: not recorded
    elements.RedrawDisplayElements();
    recorder->StreamStart();
    receive("#6F4;");
    recorder->StreamStop();

    const auto all = readLines(dir + "werte.csv");
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0], "sep=;");
    EXPECT_EQ(all[1], "Nr;a;b;c;");
    EXPECT_EQ(dataLines("werte.csv"), (std::vector<std::string>{"1;1;0;10;", "2;1;2,5;10;",
                                                                "3;3;2,5;30;", "4;100;4;1000;"}));
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const std::string& l) { return l.rfind("--- ", 0) == 0; }),
              2);
}

// Sampled at a period: lines come whether values arrive or not, each with every
// column's current value.
TEST_F(TableRecorderTest, SampledLinesComeAtThePeriod) {
    recorder->SetColumnsText("a = #5\nb = #6");
    recorder->SetFileName("takt.txt");
    recorder->SetCsv(false);
    recorder->SetTimestamp(false);
    recorder->SetSampled(true);
    recorder->SetDutycycle(0.01);
    elements.BuildDependencies(terminal);
    recorder->StreamStart();
    receive("#5F1;");
    receive("#6F2;");
    // Display ticks until five periods are in the file, however busy the machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dataLines("takt.txt").size() < 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        elements.RedrawDisplayElements();
    }
    recorder->StreamStop();
    const auto data = dataLines("takt.txt");
    ASSERT_GE(data.size(), 5u);
    EXPECT_EQ(data.back(), std::to_string(data.size()) + " 1 2");
    for (std::size_t i = 0; i < data.size(); ++i)
        EXPECT_EQ(data[i].substr(0, data[i].find(' ')), std::to_string(i + 1));
}

// A file that cannot be opened shows the recorder in red with the reason; in an
// unattended run an earlier file is kept under its time instead of overwritten.
TEST_F(TableRecorderTest, FaultsShowAndAnEarlierFileIsKeptUnattended) {
    recorder->hide(); // as on the run page
    recorder->SetFileName(dir + "fehlt/werte.csv");
    recorder->StreamStart();
    EXPECT_TRUE(recorder->OpenFailed());
    EXPECT_TRUE(recorder->isVisible());
    EXPECT_EQ(recorder->Frame()->BrushColor(), kCompileInvalidColor);
    EXPECT_TRUE(recorder->toolTip().contains("fehlt/werte.csv"));
    recorder->StreamStop();

    context.KeepEarlierRecordings = true;
    recorder->SetFileName("alt.csv");
    elements.BuildDependencies(terminal);
    std::ofstream(dir + "alt.csv") << "vorher\n";
    recorder->StreamStart();
    EXPECT_FALSE(recorder->OpenFailed());
    receive("#5F8;");
    recorder->StreamStop();
    const std::string kept = recorder->TakeKeptRecording();
    EXPECT_EQ(kept.substr(0, dir.size() + 4), dir + "alt-");
    EXPECT_EQ(readLines(kept), std::vector<std::string>{"vorher"});
    EXPECT_EQ(dataLines("alt.csv").back(), "1;0,00;8;0;");
}

TEST_F(TableRecorderTest, ListingHasTheTableRecordersRows) {
    std::vector<std::string> rows;
    for (TEEEintrag* entry : TPropertyEditor::Listing(kTableRecorder)->Entries)
        rows.push_back(describe(entry, true));
    const std::vector<std::string> expected = {
        "TEEETitel Tabellenschreiber",
        "TEEELinie",
        "TEEEZeichenfeld Name",
        "TEEEZeilenliste Spalten (Name = Ausdruck)",
    };
    ASSERT_GE(rows.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4), expected);
    auto has = [&rows](const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has("TEEEAuswahlbox Zeile schreiben|bei jedem Wert/im Takt der Abtastperiode"));
    EXPECT_TRUE(has("TEEERealFeld Abtastperiode/Sek"));
    EXPECT_TRUE(has("TEEEAuswahlFeld Datum/Uhrzeit|Aufzeichnen"));
    EXPECT_TRUE(has("TEEEAuswahlFeld Dateiformat|csv-kompatibel"));
}

} // namespace
} // namespace gaugix::testing
