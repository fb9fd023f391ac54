// gaugix-screenshots [--language de|en] DIR: starts the program's window as a user
// sees it after start-up, shows each of the five pages in turn and saves the window
// as DIR/main_<page>.png, then the edit page with marked instruments, the interface
// page with a serial and a UDP port, the channel table, a time chart's right-click
// menu, a spectrum of two sines, an XY chart of a circle and a Lissajous figure,
// a table recorder's columns, every instrument kind's property listing as
// DIR/properties_<kind>.png, plus the About window. "--language en" installs the
// program's English translation first. For the README and the guide; not a test.
#include "elements/edit_panel.h"
#include "elements/fonts.h"
#include "elements/gx_element.h"
#include "instruments/charts/chart_element.h"
#include "instruments/charts/chart_export_menu.h"
#include "instruments/charts/spectrum_chart.h"
#include "instruments/charts/xy_chart.h"
#include "instruments/recorders/table_recorder.h"
#include "properties/ee_listing.h"
#include "properties/property_editor.h"
#include "text/number_text.h"
#include "udp/udp_port.h"
#include "ui/app_context.h"
#include "ui/help/guide_topics.h"
#include "ui/main_form.h"
#include "ui/pages/channel_table.h"
#include "ui/pages/tab_bar.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/port_box.h"
#include "ui/startup.h"
#include "ui/widgets/about_dialog.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
void settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    QString language = QStringLiteral("de");
    if (args.size() >= 2 && args.front() == QLatin1String("--language")) {
        language = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 1 || (language != QLatin1String("de") && language != QLatin1String("en"))) {
        std::fprintf(stderr, "usage: gaugix-screenshots [--language de|en] DIR\n");
        return 2;
    }
    // Before any window exists, so every text is made in the chosen language.
    QTranslator english;
    if (language == QLatin1String("en")) {
        const QString catalogue = QStringLiteral(":/i18n/gaugix_en.qm");
        if (!english.load(catalogue)) {
            std::fprintf(stderr,
                         "gaugix-screenshots: the program holds no English translation (%s)\n",
                         qPrintable(catalogue));
            return 2;
        }
        QApplication::installTranslator(&english);
    }
    const QDir dir(args.front());
    gaugix::SetDecimalSeparator(',');
    gaugix::SetDefaultFont(gaugix::FromQFont(QApplication::font(), 0x000000));

    gaugix::AppContext context;
    gaugix::TMainForm window(context);
    gaugix::StartUp::Run(window, context);
    window.show();
    settle();

    const char* names[] = {"run", "edit", "console", "terminal", "interface"};
    for (int page : {1, 0, 2, 3, 4}) {
        window.TabBar->SetActive(page);
        settle();
        const QString file = dir.filePath(QStringLiteral("main_%1.png").arg(names[page]));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // Edit mode with two instruments of the sample marked and one added beside them.
    window.TabBar->SetActive(1);
    window.AddInstrumentClick(gaugix::kRemoteLabel);
    const auto& elements = context.Elements.Elements;
    auto firstOf = [&elements](int kind) -> gaugix::TGXElement* {
        for (gaugix::TGXElement* element : elements)
            if (element->Kind == kind)
                return element;
        return nullptr;
    };
    gaugix::TGXElement* numeric = firstOf(gaugix::kNumericDisplay);
    gaugix::TGXElement* button = firstOf(gaugix::kPushButton);
    if (numeric != nullptr && button != nullptr && elements.size() > 1) {
        elements.back()->SetLeftChecked(450);
        elements.back()->SetTopChecked(110);
        window.EditPanel->MarkInstrument(numeric);
        window.EditPanel->MarkInstrument(button);
    }
    settle();
    if (!window.grab().save(dir.filePath(QStringLiteral("edit_marked.png"))))
        return 1;

    // The interface page with a port of each kind, each selected in turn.
    window.TabBar->SetActive(4);
    if (auto* udp = dynamic_cast<gaugix::TUDPPort*>(window.InterfaceSheet->AddUdpPort())) {
        udp->SetLocalIp("127.0.0.1");
        udp->SetLocalPort("15005");
        udp->SetClientIp("127.0.0.1");
        udp->SetClientPort("15006");
    }
    window.InterfaceSheet->RefreshCaptions();
    const auto& boxes = window.InterfaceSheet->PortBoxes();
    const char* portShots[] = {"interface_serial.png", "interface_udp.png"};
    for (std::size_t i = 0; i < 2 && i < boxes.size(); ++i) {
        window.InterfaceSheet->SelectBox(boxes[i]);
        settle();
        if (!window.grab().save(dir.filePath(QString::fromUtf8(portShots[i]))))
            return 1;
    }

    // The channel table with the row of channel 5 selected.
    window.TabBar->SetActive(1);
    window.EditPanel->UnmarkAll();
    window.AddInstrumentClick(gaugix::kNumericDisplay);
    if (elements.size() >= 4) {
        elements[3]->SetLeftChecked(250);
        elements[3]->SetTopChecked(200);
        elements[3]->SetSource("#5*#3");
    }
    window.Button6Click();
    for (gaugix::TChannelSet* row : window.ChannelTable->InRows.Rows)
        if (row->Channel == 5)
            window.ChannelTable->SelectRow(row);
    settle();
    if (!window.grab().save(dir.filePath(QStringLiteral("channel_table.png"))))
        return 1;

    // A time chart's menu on the run page (the menu is a window of its own, drawn
    // onto the picture where it opened).
    window.EditPanel->UnmarkAll();
    window.AddInstrumentClick(gaugix::kTimeChart);
    auto* chart = dynamic_cast<gaugix::TChartElement*>(elements.back());
    if (chart == nullptr)
        return 1;
    chart->SetLeftChecked(450);
    chart->SetTopChecked(300);
    window.resize(window.width(), 720); // room for the chart and its menu
    chart->SetSource("#5");
    window.TabBar->SetActive(0);
    settle();
    QWidget* plot = chart->Panel().View()->viewport();
    chart->ExportMenu().ShowMenu(plot->mapToGlobal(plot->rect().center()));
    settle();
    QPixmap shot = window.grab();
    if (QMenu* menu = chart->ExportMenu().OpenMenu()) {
        QPainter painter(&shot);
        painter.drawPixmap(menu->pos() - window.mapToGlobal(QPoint(0, 0)), menu->grab());
        menu->close();
    }
    if (!shot.save(dir.filePath(QStringLiteral("chart_menu.png"))))
        return 1;

    // A spectrum of two sines on channel 5 (12.5 Hz and, smaller, 31 Hz), sampled
    // 100 times a second while two seconds of them arrive as a device sends them.
    window.TabBar->SetActive(1); // added on the edit page, as a user would
    settle();
    window.AddInstrumentClick(gaugix::kSpectrum);
    auto* spectrum = dynamic_cast<gaugix::TGXSpectrum*>(elements.back());
    if (spectrum != nullptr) {
        spectrum->SetLeftChecked(450);
        spectrum->SetTopChecked(200);
        spectrum->SetWidthChecked(420);
        spectrum->SetHeightChecked(260);
        spectrum->SetDenom("Schwingung");
        spectrum->SetShowName(true);
        spectrum->SetSource("#5");
        spectrum->SetUnit("mm/s");
        spectrum->SetDutycycle(0.01);
        spectrum->SetPoints(128);
        context.Elements.BuildDependencies(context.Terminal);
        spectrum->StreamStart();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            const double t = static_cast<double>(clock.elapsed()) / 1000.0;
            const double value = 2.0 * std::sin(2.0 * std::numbers::pi * 12.5 * t) +
                                 0.5 * std::sin(2.0 * std::numbers::pi * 31.0 * t);
            {
                std::lock_guard lock(context.Terminal.DecodeLock);
                context.Terminal.Decode("#5F" + gaugix::RealToText(value) + ";");
            }
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            spectrum->UpdateDisplay();
        }
        spectrum->StreamStop();
        settle();
        if (!spectrum->grab().save(dir.filePath(QStringLiteral("spectrum.png"))))
            return 1;
    }

    // An XY chart of a circle (channels 5 and 6) and a 3:2 Lissajous figure
    // (channels 7 and 8), fading with age, sampled 100 times a second: both figures
    // close in two seconds.
    window.TabBar->SetActive(1);
    settle();
    window.AddInstrumentClick(gaugix::kXYChart);
    auto* xy = dynamic_cast<gaugix::TGXXYChart*>(elements.back());
    if (xy != nullptr) {
        xy->SetLeftChecked(450);
        xy->SetTopChecked(200);
        xy->SetWidthChecked(320);
        xy->SetHeightChecked(300);
        xy->SetDenom("Lissajous");
        xy->SetShowName(true);
        xy->SetInput(3, "#7");
        xy->SetInput(4, "#8");
        xy->SetScaleXMin(-1.2);
        xy->SetScaleXMax(1.2);
        xy->SetScaleYMin(-1.2);
        xy->SetScaleYMax(1.2);
        xy->SetDivisionsX(4);
        xy->SetDivisionsY(4);
        xy->SetFade(true);
        xy->SetDutycycle(0.01);
        xy->SetTrailLength(200); // two seconds: the oldest part has faded most
        context.Elements.BuildDependencies(context.Terminal);
        auto send = [&context](double t) {
            const double turn = 2.0 * std::numbers::pi * t;
            const double values[] = {std::cos(turn), std::sin(turn), 0.8 * std::sin(1.5 * turn),
                                     0.8 * std::sin(turn)};
            std::lock_guard lock(context.Terminal.DecodeLock);
            for (int channel = 0; channel < 4; ++channel)
                context.Terminal.Decode("#" + std::to_string(5 + channel) + "F" +
                                        gaugix::RealToText(values[channel]) + ";");
        };
        send(0.0); // the first sample finds every channel's value
        xy->StreamStart();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2100) {
            send(static_cast<double>(clock.elapsed()) / 1000.0);
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            xy->UpdateDisplay();
        }
        xy->StreamStop();
        settle();
        if (!xy->grab().save(dir.filePath(QStringLiteral("xy_chart.png"))))
            return 1;
    }
    // A table recorder with three columns, marked on the edit page with its
    // properties shown.
    window.TabBar->SetActive(1);
    window.EditPanel->UnmarkAll();
    window.AddInstrumentClick(gaugix::kTableRecorder);
    if (auto* table = dynamic_cast<gaugix::TGXTableRec*>(elements.back())) {
        table->SetLeftChecked(40);
        table->SetTopChecked(330);
        table->SetWidthChecked(180);
        table->SetColumnsText("Druck = #5\nTemperatur = #6/10\nFeuchte = #7");
        table->SetFileName("messung.csv");
        table->SetDateTime(true);
        gaugix::TPropertyEditor::ShowElement(table);
    }
    settle();
    if (!window.grab().save(dir.filePath(QStringLiteral("table_recorder.png"))))
        return 1;

    // Every kind's property listing, as the add button shows it, whole.
    window.TabBar->SetActive(1);
    for (int kind = 1; kind <= gaugix::TPropertyEditor::kMaxKind; ++kind) {
        window.EditPanel->UnmarkAll();
        window.AddInstrumentClick(kind);
        gaugix::TEEListing* listing = gaugix::TPropertyEditor::Listing(kind);
        if (listing == nullptr)
            continue;
        settle();
        const QString name = QFileInfo(gaugix::GuideInstrumentFile(kind)).completeBaseName();
        const QString file = dir.filePath(QStringLiteral("properties_%1.png").arg(name));
        if (!listing->Content()->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    gaugix::TFormAbout about;
    about.show();
    settle();
    if (!about.grab().save(dir.filePath(QStringLiteral("about.png"))))
        return 1;
    return 0;
}
