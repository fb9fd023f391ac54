// A chart's data out on the run page: a right click opens "Werte speichern…",
// "Bild speichern…" and "Bild kopieren"; the values go to the CSV file chosen in the
// window's save dialog, the picture of the chart alone to a PNG file or the
// clipboard. On the edit page the right click stays the edit panel's.
#include "main_window_fixture.h"

#include "instruments/charts/chart_export_menu.h"
#include "instruments/charts/multi_time_chart.h"
#include "instruments/charts/time_chart.h"
#include "instruments/instrument_kinds.h"
#include "ui/pages/tool_pages.h"

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

class ChartExportTest : public MainWindowFixture {
protected:
    TChartElement* addChart(int kind) {
        auto* chart = static_cast<TChartElement*>(CreateInstrument(kind, context->Element));
        chart->SetLeftChecked(20);
        chart->SetTopChecked(20);
        chart->SetSource("#5");
        chart->SetDutycycle(0.01);
        chart->raise();
        return chart;
    }
    QWidget* viewport(TChartElement* chart) { return chart->Panel().View()->viewport(); }
    // The chart's menu after a right click in the middle of its plot, or null.
    QMenu* rightClick(TChartElement* chart) {
        QWidget* plot = viewport(chart);
        QTest::mouseClick(plot, Qt::RightButton, {}, plot->rect().center());
        return chart->ExportMenu().OpenMenu();
    }
    QAction* entry(QMenu* menu, const char* text) {
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromUtf8(text))
                return action;
        return nullptr;
    }
    // Connects, lets the chart record `count` samples of "#5F2,5;", disconnects.
    void record(TChartElement* chart, std::size_t count) {
        QUdpSocket device;
        ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
        TUDPPort* port = UseUdpPortTo(device.localPort());
        const auto portNumber = static_cast<quint16>(std::stoi(port->LocalPort()));
        SelectPage(0);
        QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
        ASSERT_TRUE(Terminal().Connected.load());
        device.writeDatagram("#5F2,5;", QHostAddress::LocalHost, portNumber);
        ASSERT_TRUE(WaitUntil([&] {
            const PointStore& points = chart->Recording().Points(0);
            return points.Size() >= count && points[points.Size() - 1].Y == 2.5;
        }));
    }

    QTemporaryDir dir;
};

TEST_F(ChartExportTest, ARightClickOnTheRunPageOpensTheThreeEntries) {
    for (int kind : {kTimeChart, kMultiTimeChart}) {
        TChartElement* chart = addChart(kind);
        SelectPage(1); // the edit page: the edit panel's menu, not the chart's
        EXPECT_EQ(rightClick(chart), nullptr) << kind;
        record(chart, 3);
        QMenu* menu = rightClick(chart);
        ASSERT_NE(menu, nullptr) << kind;
        EXPECT_TRUE(menu->isVisible());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Werte speichern…"),
                                      QStringLiteral("Bild speichern…"),
                                      QStringLiteral("Bild kopieren")}));
        // Still connected: the right click neither panned nor zoomed.
        EXPECT_FALSE(chart->IsZoomed());
        menu->close();
        form->ButtonDisconnectClick();
        delete chart;
    }
}

TEST_F(ChartExportTest, SaveValuesWritesEveryRecordedPointToTheChosenCsvFile) {
    TChartElement* chart = addChart(kTimeChart);
    record(chart, 5);
    form->ButtonDisconnectClick();
    const PointStore& points = chart->Recording().Points(0);

    saveAnswer = dir.filePath(QStringLiteral("werte")); // typed without extension
    QMenu* menu = rightClick(chart);
    ASSERT_NE(menu, nullptr);
    entry(menu, ChartExportMenu::kSaveValues)->trigger();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().DefaultSuffix, QStringLiteral("csv"));
    const QString file = dir.filePath(QStringLiteral("werte.csv"));
    ASSERT_TRUE(WaitUntil([&] { return !chart->ExportMenu().Saving(); }));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(points.Size()) + 2); // and the last line end
    EXPECT_EQ(lines.front(), QStringLiteral("Zeit in s;#5"));
    for (std::size_t i = 0; i < points.Size(); ++i)
        EXPECT_EQ(lines[static_cast<qsizetype>(i) + 1],
                  QString::fromStdString(ExactRealToText(points[i].X) + ";" +
                                         ExactRealToText(points[i].Y)));
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QStringLiteral(";2,5")));
    EXPECT_TRUE(lines.back().isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    // A folder that does not exist: the reason, and no file.
    saveAnswer = dir.filePath(QStringLiteral("kein/werte.csv"));
    chart->ExportMenu().SaveValues();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Fehler beim Speichern der Werte %1: Der "
                                                   "Ordner existiert nicht.")
                                        .arg(saveAnswer)});
    EXPECT_FALSE(chart->ExportMenu().Saving());
}

// "Abbrechen" in the progress dialog: no file, an earlier one as it was.
TEST_F(ChartExportTest, CancellingTheProgressKeepsTheEarlierFile) {
    TChartElement* chart = addChart(kTimeChart);
    record(chart, 3);
    form->ButtonDisconnectClick();
    saveAnswer = dir.filePath(QStringLiteral("werte.csv"));
    QFile earlier(saveAnswer);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("die alten Werte\n");
    earlier.close();

    chart->ExportMenu().SaveValues();
    ASSERT_TRUE(chart->ExportMenu().Saving()); // the lines come in slices, with events
    auto* progress = form->findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    auto* button = progress->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Abbrechen"));
    button->click();
    ASSERT_TRUE(WaitUntil([&] { return !chart->ExportMenu().Saving(); }));
    EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("die alten Werte\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("werte.csv")});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChartExportTest, TheImageEntriesTakeTheChartAlone) {
    TChartElement* chart = addChart(kMultiTimeChart);
    record(chart, 3);
    form->ButtonDisconnectClick();
    QApplication::clipboard()->clear();
    QMenu* menu = rightClick(chart);
    ASSERT_NE(menu, nullptr);
    entry(menu, ChartExportMenu::kCopyImage)->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), chart->size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              chart->grab().toImage().convertToFormat(QImage::Format_RGB32));

    saveAnswer = dir.filePath(QStringLiteral("diagramm"));
    chart->ExportMenu().SaveImage();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().DefaultSuffix, QStringLiteral("png"));
    const QImage saved(dir.filePath(QStringLiteral("diagramm.png")));
    EXPECT_EQ(saved.size(), chart->size());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace gaugix::testing
