// Project files as an attacker or a broken disk would write them: whatever numbers
// they hold, opening them keeps every setting that feeds the layout in a range the
// geometry arithmetic can compute with (the UBSan build aborts on any overflow).
//
// GAUGIX_PROJECT_CORPUS (folders separated by ":") names further files to open, such
// as the project-reader fuzzer's corpus; each is opened as it is and with its
// sections renamed to every kind the program knows (the smallest 1000 of a folder).
// GAUGIX_CORPUS_SHARD "K/N" opens only every N-th of those files, from the K-th on
// (counted from 0), so N processes side by side share a corpus.
#include "main_window_fixture.h"

#include "elements/fonts.h"
#include "instruments/displays/numeric_display.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

constexpr int kMostFilesPerFolder = 1000;

struct CorpusShard {
    int index = 0;
    int count = 1;
};

CorpusShard corpusShard() {
    const QStringList parts = qEnvironmentVariable("GAUGIX_CORPUS_SHARD").split('/');
    if (parts.size() != 2)
        return {};
    const CorpusShard shard{parts[0].toInt(), parts[1].toInt()};
    if (shard.count < 1 || shard.index < 0 || shard.index >= shard.count)
        return {};
    return shard;
}

class MalformedFilesTest : public MainWindowFixture {
protected:
    void open(const QByteArray& contents) {
        const QString file = dir.filePath("p.gaux");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(contents);
        out.close();
        form->FileHandling->OpenProjectFile(file);
        // Lay out and draw everything that was made, as grab() would, into one image kept
        // for every file: a fresh window-sized image each time costs the sanitizer build
        // more in page faults than the drawing itself.
        if (m_drawn.size() != form->size())
            m_drawn = QImage(form->size(), QImage::Format_ARGB32_Premultiplied);
        form->render(&m_drawn);
    }
    QTemporaryDir dir;

private:
    QImage m_drawn;
};

TEST_F(MalformedFilesTest, HugeNumbersAreKeptInTheRangeTheLayoutComputesWith) {
    struct Shown {
        int32_t frameWidth, left, width, fontSize;
    };
    auto shown = [this](const QByteArray& line) -> Shown {
        open("GXNUMERICDISP\r\nsize x=50 y=30\r\n" + line + "\r\n");
        auto* display =
            Elements().size() == 1 ? dynamic_cast<TGXNumericDisp*>(Elements()[0]) : nullptr;
        if (display == nullptr)
            return {-1, -1, -1, -1};
        FontRecord font;
        display->GetFont(font);
        return {display->GetFrameWidth(), display->GetLeft(), display->GetWidth(), font.Size};
    };
    const Shown plain = shown("");
    ASSERT_EQ(plain.width, 50);
    const int defaultSize = plain.fontSize;
    struct Case {
        const char* line;
        Shown expected;
    };
    const Case cases[] = {
        {"framewidth 2147483647", {kMaxCoordinate, plain.left, 50, defaultSize}},
        {"framewidth 9000", {9000, plain.left, 50, defaultSize}},
        {"framewidth 0", {0, plain.left, 50, defaultSize}},
        {"position x=2147483647 y=2147483647", plain},
        {"position x=9000 y=9000", {6, 9000, 50, defaultSize}},
        {"size x=4294967295 y=99999999999", plain},
        {"size x=9000 y=20", {6, plain.left, 9000, defaultSize}},
        {"font name=\"DejaVu Sans\" size=2147483647 color=$00000000 ",
         {6, plain.left, 50, kMaxFontSize}},
        {"font name=\"DejaVu Sans\" size=1000 color=$00000000 ", {6, plain.left, 50, 1000}},
        {"font name=\"DejaVu Sans\" size=999 color=$00000000 ", {6, plain.left, 50, 999}},
    };
    for (const Case& c : cases) {
        const Shown got = shown(c.line);
        EXPECT_EQ(got.frameWidth, c.expected.frameWidth) << c.line;
        EXPECT_EQ(got.left, c.expected.left) << c.line;
        EXPECT_EQ(got.width, c.expected.width) << c.line;
        EXPECT_EQ(got.fontSize, c.expected.fontSize) << c.line;
    }
}

TEST_F(MalformedFilesTest, EveryKindSurvivesHugeNumbers) {
    QByteArray lines = "framewidth 2147483647\r\nsize x=300 y=9000\r\n"
                       "position x=9000 y=9000\r\n"
                       "font name=\"DejaVu Sans\" size=2147483647 style=bold\r\n";
    QByteArray contents;
    for (const auto& set : context->FileLoad.Sets())
        contents += QByteArray::fromStdString(set->Tag) + "\r\n" + lines;
    open(contents);
    EXPECT_FALSE(Elements().empty());
    for (TGXElement* element : Elements())
        EXPECT_LE(element->GetFrameWidth(), kMaxCoordinate);
}

TEST_F(MalformedFilesTest, CorpusOpensAsEveryKind) {
    QStringList folders =
        qEnvironmentVariable("GAUGIX_PROJECT_CORPUS").split(':', Qt::SkipEmptyParts);
    folders << QStringLiteral(GAUGIX_FUZZ_SEEDS_DIR);
    const CorpusShard shard = corpusShard();
    int opened = 0;
    for (const QString& folder : folders) {
        // The smallest first; a long fuzzing run leaves more than a test should open.
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files, QDir::Size | QDir::Reversed);
        const QFileInfoList chosen = files.mid(0, kMostFilesPerFolder);
        for (qsizetype i = shard.index; i < chosen.size(); i += shard.count) {
            const QFileInfo& info = chosen[i];
            QFile in(info.filePath());
            if (info.size() > 65536 || !in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray contents = in.readAll();
            open(contents);
            for (const auto& set : context->FileLoad.Sets()) {
                QByteArray renamed = contents;
                const QByteArray tag = QByteArray::fromStdString(set->Tag);
                open(renamed.replace("GXSAMPLE", tag).replace("GXOTHER", tag));
            }
            ++opened;
        }
    }
    EXPECT_GT(opened, 0) << "no corpus found";
}

} // namespace
} // namespace gaugix::testing
