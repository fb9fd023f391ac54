// Every time chart is sampled by the one sampling thread: forty charts of both kinds
// add no thread, and each of them records while they all stream at once.
#include "instrument_fixture.h"

#include "instruments/charts/multi_time_chart.h"
#include "instruments/charts/time_chart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace gaugix::testing {
namespace {

qsizetype threadsOfThisProcess() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

class ChartSamplingTest : public InstrumentFixture {};

TEST_F(ChartSamplingTest, FortyChartsShareOneSamplingThreadAndAllRecord) {
    std::vector<TChartElement*> charts;
    charts.push_back(TGXTimeChart::CreateOnCanvas(context)); // the sampling thread is up
    const qsizetype threads = threadsOfThisProcess();
    for (int i = 1; i < 40; ++i) {
        if (i % 2 == 0)
            charts.push_back(TGXTimeChart::CreateOnCanvas(context));
        else
            charts.push_back(TGXMultiTimeChart::CreateOnCanvas(context));
    }
    EXPECT_EQ(threadsOfThisProcess(), threads);

    for (std::size_t i = 0; i < charts.size(); ++i) {
        charts[i]->SetDutycycle(0.01 * static_cast<double>(1 + i % 3));
        charts[i]->StreamStart();
    }
    EXPECT_EQ(threadsOfThisProcess(), threads);
    // Every chart gets its samples; the flush shows how many came.
    std::vector<int> recorded(charts.size(), 0);
    QElapsedTimer clock;
    clock.start();
    auto allRecorded = [&] {
        for (int count : recorded)
            if (count < 3)
                return false;
        return true;
    };
    while (!allRecorded() && clock.elapsed() < 10000) {
        QTest::qWait(20);
        for (std::size_t i = 0; i < charts.size(); ++i) {
            charts[i]->UpdateDisplay();
            recorded[i] = static_cast<int>(charts[i]->Recording().Points(0).Size());
        }
    }
    EXPECT_TRUE(allRecorded());
    for (TChartElement* chart : charts)
        chart->StreamStop();
    // Charts leave while others still run.
    charts[5]->StreamStart();
    for (TChartElement* chart : charts)
        chart->Destroy();
}

} // namespace
} // namespace gaugix::testing
