// The file recorder as an instrument: its caption and file label, its section,
// and a recording made through the real decoder, display tick and connect steps.
#include "recorder_fixture.h"

#include "elements/frame_shape.h"
#include "instruments/recorders/file_recorder.h"

#include <QLabel>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace gaugix::testing {
namespace {

class FileRecorderTest : public RecorderFixture {
protected:
    void SetUp() override {
        RecorderFixture::SetUp();
        recorder = TGXFileRec::CreateOnCanvas(context);
    }

    TGXFileRec* recorder = nullptr;
};

TEST_F(FileRecorderTest, NewRecorderWorksUnseenWithItsDefaults) {
    EXPECT_EQ(recorder->size(), QSize(100, 40));
    EXPECT_EQ(recorder->Kind, kFileRecorder);
    EXPECT_TRUE(recorder->EditOnly);
    EXPECT_TRUE(recorder->Streams);
    EXPECT_TRUE(recorder->IsDisplay);
    EXPECT_EQ(recorder->GetFrameWidth(), 4);
    EXPECT_EQ(recorder->GetBckGndColor(), 0xC0C0C0u);
    EXPECT_EQ(recorder->FileLabel()->text(), "record.dat");
    EXPECT_EQ(recorder->FileLabel()->geometry(), QRect(3, 20, 97, 20));
    EXPECT_EQ(recorder->CaptionLabel()->geometry(), QRect(3, 0, 97, 20));
    EXPECT_EQ(recorder->CaptionLabel()->text(), "Rekorder");
}

TEST_F(FileRecorderTest, CaptionNamesTheRecorderAndItsInput) {
    recorder->SetSource("#5");
    const struct {
        std::string denom;
        bool showDenom;
        bool showSource;
        const char* caption;
    } cases[] = {
        {"Rekorder", true, true, "Rekorder=#5"}, {"", true, true, "=#5"},
        {"Rekorder", false, true, "=#5"},        {"Rekorder", true, false, "Rekorder"},
        {"Rekorder", false, false, ""},
    };
    for (const auto& c : cases) {
        recorder->SetDenom(c.denom);
        recorder->SetShowDenom(c.showDenom);
        recorder->SetShowSource(c.showSource);
        EXPECT_EQ(recorder->CaptionLabel()->text(), c.caption) << c.denom << c.showDenom;
    }
}

TEST_F(FileRecorderTest, ALongFileNameShowsItsEnd) {
    recorder->SetFileName("kurz.csv");
    EXPECT_TRUE(recorder->FileLabel()->alignment() & Qt::AlignLeft);
    recorder->SetFileName("/home/messung/sehr/langer/ordner/werte.csv");
    EXPECT_TRUE(recorder->FileLabel()->alignment() & Qt::AlignRight);
}

TEST_F(FileRecorderTest, SectionIsWrittenInKeyOrderAndReadsBackTheSame) {
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        recorder->SetSource("#5*2");
        recorder->SetFileName("werte.csv");
        recorder->SetTimestamp(true);
        recorder->SetCsv(true);
        recorder->SetNumbering(false);
        const std::string saved = SaveAll();
        EXPECT_EQ(saved, "GXFILEREC\r\ndenom \"Rekorder\"\r\nsource \"#5*2\"\r\n"
                         "showDenom true\r\nshowSource true\r\nposition x=0 y=0\r\n"
                         "size x=100 y=40\r\nfile \"werte.csv\"\r\nordinal false\r\n"
                         "timestamp true\r\ncsvfile true\r\n");
        elements.DestroyAll();
        Load(saved);
        ASSERT_EQ(elements.Elements.size(), 1u);
        EXPECT_EQ(SaveAll(), saved);
        recorder = dynamic_cast<TGXFileRec*>(elements.Elements[0]);
        ASSERT_NE(recorder, nullptr);
    }
}

// Connect, three values, disconnect, connect, two values: one file in the project
// folder, two "---" lines, numbers 1 to 5.
TEST_F(FileRecorderTest, RecordsThroughTheDecoderAcrossReconnects) {
    recorder->SetSource("#5+1");
    recorder->SetFileName("werte.txt");
    elements.BuildDependencies(terminal);

    recorder->StreamStart();
    receive("#5F1;");
    receive("#5F2,5;");
    elements.RedrawDisplayElements(); // a display tick
    receive("#5F3;");
    recorder->StreamStop();
    receive("#5F100;"); // while disconnected: not recorded
    elements.RedrawDisplayElements();
    recorder->StreamStart();
    receive("#5F4;");
    receive("#5F5;");
    recorder->StreamStop();

    const auto lines = readLines(dir + "werte.txt");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].substr(0, 4), "--- ");
    EXPECT_EQ(lines[4].substr(0, 4), "--- ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
              (std::vector<std::string>{"1 2", "2 3,5", "3 4"}));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
              (std::vector<std::string>{"4 5", "5 6"}));

    // "Werte löschen" makes the next connect start the file anew.
    recorder->ResetValue();
    recorder->StreamStart();
    receive("#5F9;");
    recorder->StreamStop();
    EXPECT_EQ(readLines(dir + "werte.txt").size(), 2u);
    EXPECT_EQ(readLines(dir + "werte.txt")[1], "1 10");
}

// In the window a freshly opened project overwrites its recorder's file, as its
// description tells; an unattended run keeps the earlier file under another name.
TEST_F(FileRecorderTest, AnEarlierFileIsOverwrittenInTheWindowAndKeptUnattended) {
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended);
        context.KeepEarlierRecordings = unattended;
        auto* fresh = TGXFileRec::CreateOnCanvas(context);
        fresh->SetFileName("alt.txt");
        fresh->SetSource("#5");
        elements.BuildDependencies(terminal);
        std::ofstream(dir + "alt.txt") << "--- vorher ---\n1 7\n";
        fresh->StreamStart();
        receive("#5F8;");
        fresh->StreamStop();
        EXPECT_EQ(readLines(dir + "alt.txt").back(), "1 8");
        const std::string kept = fresh->TakeKeptRecording();
        if (unattended) {
            EXPECT_EQ(kept.substr(0, dir.size() + 4), dir + "alt-");
            EXPECT_EQ(readLines(kept), (std::vector<std::string>{"--- vorher ---", "1 7"}));
        } else {
            EXPECT_EQ(kept, "");
        }
        delete fresh;
    }
}

// The recorder is hidden while running; a file that cannot be opened makes it show
// itself in red until a connect opens the file again.
TEST_F(FileRecorderTest, AFileThatCannotBeOpenedShowsOnTheCanvas) {
    recorder->hide(); // as on the run page
    recorder->SetFileName(dir + "fehlt/werte.txt");
    recorder->StreamStart();
    EXPECT_TRUE(recorder->OpenFailed());
    EXPECT_TRUE(recorder->isVisible());
    EXPECT_EQ(recorder->Frame()->BrushColor(), kCompileInvalidColor);
    EXPECT_TRUE(recorder->toolTip().contains("fehlt/werte.txt"));
    recorder->StreamStop();

    recorder->SetFileName("werte.txt");
    recorder->StreamStart();
    EXPECT_FALSE(recorder->OpenFailed());
    EXPECT_EQ(recorder->Frame()->BrushColor(), 0xC0C0C0u);
    recorder->StreamStop();
    EXPECT_TRUE(std::filesystem::exists(dir + "werte.txt"));
}

// A write refused while connected (here by a file size limit, as a full disk would)
// shows like an open failure, with the reason; the line it cut short is taken back,
// and what follows once room returns comes after a "---" line.
TEST_F(FileRecorderTest, AFailedWriteShowsOnTheCanvasAndLeavesWholeLines) {
    recorder->SetSource("#5");
    recorder->SetFileName("werte.txt");
    elements.BuildDependencies(terminal);
    recorder->hide(); // as on the run page
    recorder->StreamStart();
    receive("#5F1;");
    elements.RedrawDisplayElements();
    ASSERT_EQ(recorder->Fault(), RecorderFault::None);
    EXPECT_FALSE(recorder->isVisible());

    const auto size = std::filesystem::file_size(dir + "werte.txt");
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    limit.rlim_cur = size + 3; // room for "2 1" of the next line only
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    receive("#5F123456;");
    elements.RedrawDisplayElements();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(recorder->Fault(), RecorderFault::Write);
    EXPECT_TRUE(recorder->isVisible());
    EXPECT_EQ(recorder->Frame()->BrushColor(), kCompileInvalidColor);
    EXPECT_TRUE(recorder->toolTip().contains(QString::fromStdString(dir + "werte.txt")));
    EXPECT_TRUE(recorder->toolTip().contains(QStringLiteral("Die Datei ist zu groß")))
        << recorder->toolTip().toStdString();

    receive("#5F7;");
    elements.RedrawDisplayElements();
    recorder->StreamStop();
    EXPECT_EQ(recorder->Fault(), RecorderFault::Write) << "the gap stays reported";
    const auto lines = readLines(dir + "werte.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"1 1", "---", "3 7"}));

    recorder->StreamStart();
    EXPECT_EQ(recorder->Fault(), RecorderFault::None);
    EXPECT_EQ(recorder->Frame()->BrushColor(), 0xC0C0C0u);
    EXPECT_TRUE(recorder->toolTip().isEmpty());
    recorder->StreamStop();
}

// A pipe named as the recording file neither stops the connect nor takes the values.
TEST_F(FileRecorderTest, APipeIsRefusedWithoutWaitingForAReader) {
    const std::string pipe = dir + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    recorder->SetFileName(pipe);
    recorder->StreamStart(); // would wait for a reader forever if it opened the pipe
    EXPECT_TRUE(recorder->OpenFailed());
    EXPECT_TRUE(recorder->toolTip().contains(QStringLiteral("Keine gewöhnliche Datei")))
        << recorder->toolTip().toStdString();
    recorder->StreamStop();
}

} // namespace
} // namespace gaugix::testing
