// A chart's recording written out as CSV: the exact text, an export that is
// cancelled or fails leaves no file and an earlier one untouched, and a reset of
// the recording during an export ends it.
#include "chart/chart_csv_export.h"
#include "text/file_error_text.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace gaugix {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

class ChartCsvExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_separator = DecimalSeparator();
        dir = fs::temp_directory_path() /
              ("gaugix-csv-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        SetDecimalSeparator(m_separator);
        fs::remove_all(dir);
    }

    // Two curves sampled together: the time column, then one column a curve.
    std::vector<CsvColumn> twoCurves() {
        return {{"Zeit in s", &first, CsvColumn::Field::Time},
                {"#5", &first, CsvColumn::Field::Value},
                {"#6;#7", &second, CsvColumn::Field::Value}};
    }
    void record(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const double t = 0.2 * static_cast<double>(i + 1);
            first.Append({t, static_cast<double>(i) * 1.5});
            second.Append({t, -static_cast<double>(i)});
        }
    }

    fs::path dir;
    PointStore first;
    PointStore second;

private:
    char m_separator = ',';
};

TEST_F(ChartCsvExportTest, WritesAHeaderAndOneExactLineASampleWithTheDecimalSeparator) {
    first.Append({0.2, 0.1 + 0.2});
    second.Append({0.2, 12.3});
    first.Append({0.4, -1e-7});
    second.Append({0.4, 1e20});
    first.Append({0.6, 0.0});
    second.Append({0.6, -4.0});
    struct Case {
        char Separator;
        const char* Expected;
    };
    const Case cases[] = {
        {',', "Zeit in s;#5;\"#6;#7\"\n"
              "0,2;0,30000000000000004;12,3\n"
              "0,4;-1E-7;1E20\n"
              "0,6;0;-4\n"},
        {'.', "Zeit in s;#5;\"#6;#7\"\n"
              "0.2;0.30000000000000004;12.3\n"
              "0.4;-1E-7;1E20\n"
              "0.6;0;-4\n"},
    };
    for (const Case& c : cases) {
        SetDecimalSeparator(c.Separator);
        const fs::path file = dir / "werte.csv";
        ChartCsvExport exporter(twoCurves());
        std::atomic<bool> cancel{false};
        EXPECT_EQ(exporter.Run(file.string(), cancel), CsvExportState::Written);
        EXPECT_EQ(bytesOf(file), c.Expected) << c.Separator;
    }
    EXPECT_EQ(ChartCsvExport::QuotedField("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(listing(dir), std::vector<std::string>{"werte.csv"});
}

// Points that come after the start are not part of the file; a curve with fewer
// points (one still being filled) decides the number of lines.
TEST_F(ChartCsvExportTest, WritesTheLinesRecordedAtTheStartInSlices) {
    record(100'000);
    second.Append({1e9, 1.0}); // one more in one store only
    const fs::path file = dir / "werte.csv";
    ChartCsvExport exporter(twoCurves());
    ASSERT_TRUE(exporter.Start(file.string()));
    EXPECT_EQ(exporter.LinesTotal(), 100'000u);
    EXPECT_EQ(exporter.Continue(40'000), CsvExportState::Running);
    EXPECT_FALSE(fs::exists(file)); // nothing visible until the whole file is there
    record(10);
    EXPECT_EQ(exporter.Continue(40'000), CsvExportState::Running);
    EXPECT_EQ(exporter.Continue(40'000), CsvExportState::Written);
    const std::string text = bytesOf(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100'001);
    EXPECT_TRUE(text.ends_with("\n20000;149998,5;-99999\n")) << text.substr(text.size() - 60);
}

TEST_F(ChartCsvExportTest, ACancelledExportLeavesNoFileAndTheOldOneUntouched) {
    record(300'000); // more than one piece of lines
    const fs::path file = dir / "werte.csv";
    std::ofstream(file) << "die alten Werte\n";
    ChartCsvExport exporter(twoCurves());
    std::atomic<bool> cancel{false};
    std::size_t reports = 0;
    const CsvExportState state =
        exporter.Run(file.string(), cancel, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, 300'000u);
            EXPECT_LT(done, total);
            if (++reports == 2)
                cancel = true;
        });
    EXPECT_EQ(state, CsvExportState::Cancelled);
    EXPECT_EQ(reports, 2u);
    EXPECT_EQ(bytesOf(file), "die alten Werte\n");
    EXPECT_EQ(listing(dir), std::vector<std::string>{"werte.csv"});

    // A new file is not made either.
    const fs::path fresh = dir / "neu.csv";
    ChartCsvExport second(twoCurves());
    ASSERT_TRUE(second.Start(fresh.string()));
    EXPECT_EQ(second.Continue(1000), CsvExportState::Running);
    second.Cancel();
    EXPECT_EQ(second.State(), CsvExportState::Cancelled);
    EXPECT_EQ(listing(dir), std::vector<std::string>{"werte.csv"});
}

// "Werte löschen" while the export runs takes its points away: it ends, no file.
TEST_F(ChartCsvExportTest, ARecordingClearedDuringTheExportEndsIt) {
    record(1000);
    const fs::path file = dir / "werte.csv";
    ChartCsvExport exporter(twoCurves());
    ASSERT_TRUE(exporter.Start(file.string()));
    EXPECT_EQ(exporter.Continue(10), CsvExportState::Running);
    second.Clear();
    EXPECT_TRUE(exporter.StoresChanged());
    EXPECT_EQ(exporter.Continue(10'000), CsvExportState::Cancelled);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ChartCsvExportTest, AFailedWriteIsReportedWithItsReasonAndKeepsTheOldFile) {
    record(200'000); // some megabytes
    const fs::path file = dir / "werte.csv";
    std::ofstream(file) << "die alten Werte\n";

    // A disk that takes no more than 1 MiB from this process.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 1 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ChartCsvExport exporter(twoCurves());
    std::atomic<bool> cancel{false};
    const CsvExportState state = exporter.Run(file.string(), cancel);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(state, CsvExportState::Failed);
    EXPECT_EQ(FileErrorText(exporter.Error()), FileErrorText(EFBIG));
    EXPECT_EQ(bytesOf(file), "die alten Werte\n");
    EXPECT_EQ(listing(dir), std::vector<std::string>{"werte.csv"});

    // A folder that does not exist: refused at the start, with its reason.
    ChartCsvExport nowhere(twoCurves());
    EXPECT_FALSE(nowhere.Start((dir / "kein" / "werte.csv").string()));
    EXPECT_EQ(nowhere.Error(), ENOENT);
}

} // namespace
} // namespace gaugix
