/*
 * Opens a menu on a right click in the plot and carries out its entries. The event filter only
 * watches and passes every event on, so panning with the same button still works. SaveValues asks
 * for a file, starts the export and hands it to a timer; continueSaving then writes slice by slice
 * on the window's own thread until the export is no longer running, and endSaving clears up.
 * m_export is also the sign that a save is under way, so it is set only after a successful start.
 * Pictures are written in one go, and questions and messages go through Hooks.
 */
#include "chart_export_menu.h"

#include "elements/edit_panel.h"
#include "elements/file_error_message.h"
#include "elements/gx_element.h"
#include "project/atomic_file_writer.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>

namespace gaugix {

namespace {
// A slice of the export ends after this long, so the window answers in between.
constexpr int kSliceMs = 30;
// The clock is read only after a batch of this many lines, so a slice can run over its time by one
// batch.
constexpr std::size_t kLinesBetweenClockReads = 8192;
constexpr int kProgressSteps = 1000;

// Looks at the file name alone, not at its folders: "messung" becomes "messung.csv", while
// "messung.txt" keeps the ending the user typed.
QString withSuffix(QString fileName, const QString& suffix) {
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + suffix;
    return fileName;
}

QString reasonText(int error) {
    return FileErrorMessage(error);
}
} // namespace

// One set for all charts, made on the first call with both functions empty.
ChartExportMenu::Dialogs& ChartExportMenu::Hooks() {
    static Dialogs hooks;
    return hooks;
}

ChartExportMenu::ChartExportMenu(TGXElement& chart, QWidget* viewport, Columns columns)
    : QObject(&chart), m_chart(chart), m_viewport(viewport), m_columns(std::move(columns)) {
    // The columns function is only stored here and called anew at each save, so it delivers the
    // curve names of that moment.
    viewport->installEventFilter(this);
}

// m_viewport, m_menu and m_progress are QPointers: each is null once its object is gone, and
// deleting null does nothing.
ChartExportMenu::~ChartExportMenu() {
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    delete m_menu;
    delete m_progress; // a top-level dialog: the chart does not own it
}

bool ChartExportMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_viewport)
        return false;
    const TEditPanel* editPanel = m_chart.Context().EditPanel;
    if (editPanel != nullptr && editPanel->EditMode())
        return false; // the edit page's right click is the edit panel's
    // The cast comes before the type is known, so mouse may be used only in the two mouse cases
    // below.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::RightButton) {
            m_rightDown = true;
            m_pressAt = mouse->position().toPoint();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::RightButton || !m_rightDown)
            break;
        // With a drag distance of 10, a release 6 pixels across and 3 down (9) opens the menu, and
        // 6 and 4 (10) does not. ChartGestures::release applies the same limit, so either the menu
        // or the readout appears.
        m_rightDown = false;
        // Let go where it went down: a click; further away the right drag panned.
        if ((mouse->position().toPoint() - m_pressAt).manhattanLength() <
            QApplication::startDragDistance())
            ShowMenu(mouse->globalPosition().toPoint());
        break;
    default:
        break;
    }
    return false;
}

void ChartExportMenu::ShowMenu(QPoint globalPos) {
    // The menu deletes itself on closing and the QPointer turns null; one that is still open is
    // replaced here.
    delete m_menu;
    m_menu = new QMenu(&m_chart);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* save = m_menu->addAction(tr(kSaveValues), this, [this] { SaveValues(); });
    // Only one export runs at a time; the picture entries stay available meanwhile.
    save->setEnabled(!Saving());
    m_menu->addAction(tr(kSaveImage), this, [this] { SaveImage(); });
    m_menu->addAction(tr(kCopyImage), this, [this] { CopyImage(); });
    m_menu->popup(globalPos);
}

// Without a dialog hook the answer is empty, just as after a cancel, so callers need a single
// test.
QString ChartExportMenu::askFile(const ChartSaveDialog& dialog) {
    if (!Hooks().SaveFileName)
        return {};
    const QString fileName = Hooks().SaveFileName(m_chart.window(), dialog);
    return fileName.isEmpty() ? fileName : withSuffix(fileName, dialog.DefaultSuffix);
}

void ChartExportMenu::message(const QString& text) {
    if (Hooks().Message)
        Hooks().Message(m_chart.window(), text);
}

void ChartExportMenu::SaveValues() {
    if (Saving())
        return;
    const QString fileName =
        askFile({tr("Werte speichern unter"), tr("CSV-Datei (*.csv)"), QStringLiteral("csv")});
    if (fileName.isEmpty())
        return;
    // Kept in a local until Start succeeds: after a failure Saving() is still false and the user
    // can try again.
    auto exporter = std::make_unique<ChartCsvExport>(m_columns());
    if (!exporter->Start(fileName.toStdString())) {
        message(tr("Fehler beim Speichern der Werte %1: %2.")
                    .arg(fileName, reasonText(exporter->Error())));
        return;
    }
    m_export = std::move(exporter);
    m_exportFile = fileName;
    // Shown only when the export takes longer than a moment.
    m_progress = new QProgressDialog(tr("Werte werden gespeichert…"), tr("Abbrechen"), 0,
                                     kProgressSteps, m_chart.window());
    m_progress->setWindowTitle(QStringLiteral("Gaugix"));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(500);
    // By default the dialog would reset and hide itself on reaching its maximum; here it stays
    // until endSaving removes it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // Only cancels the export. Taking down the dialog is left to continueSaving, so it is not
    // deleted inside its own signal.
    connect(m_progress, &QProgressDialog::canceled, this, [this] {
        if (m_export)
            m_export->Cancel();
    });
    m_slices = new QTimer(this);
    connect(m_slices, &QTimer::timeout, this, [this] { continueSaving(); });
    // An interval of 0 fires each time the event loop comes round, so painting, input and the
    // display tick get their turn between slices.
    m_slices->start(0);
}

void ChartExportMenu::continueSaving() {
    // The button's signal cancels at once; a cancel that came another way is seen here.
    if (m_progress && m_progress->wasCanceled())
        m_export->Cancel();
    QElapsedTimer clock;
    clock.start();
    CsvExportState state = m_export->State();
    while (state == CsvExportState::Running && clock.elapsed() < kSliceMs)
        state = m_export->Continue(kLinesBetweenClockReads);
    if (state == CsvExportState::Running) {
        // At least 1, as an export without lines would otherwise divide by zero. Example: 2500 of
        // 10000 lines give 2500 * 1000 / 10000 = 250 of the 1000 steps.
        const std::size_t total = std::max<std::size_t>(m_export->LinesTotal(), 1);
        m_progress->setValue(static_cast<int>(m_export->LinesDone() * kProgressSteps / total));
        return;
    }
    // Read before endSaving destroys the export. The messages wait until after it, because a
    // message box that runs its own event loop would let the timer call in here again. A cancel by
    // the user alone gives no message.
    const bool cleared = state == CsvExportState::Cancelled && m_export->StoresChanged();
    const int error = m_export->Error();
    endSaving();
    if (state == CsvExportState::Failed)
        message(tr("Fehler beim Speichern der Werte %1: %2.").arg(m_exportFile, reasonText(error)));
    else if (cleared)
        message(tr("Die Werte wurden beim Speichern gelöscht; %1 wurde nicht geschrieben.")
                    .arg(m_exportFile));
}

// m_slices is a plain pointer and has to be set to null by hand; the QPointer to the dialog does
// that itself. m_exportFile stays, since the messages that follow still name it.
void ChartExportMenu::endSaving() {
    delete m_slices;
    m_slices = nullptr;
    delete m_progress;
    m_export.reset();
}

// The picture is encoded in memory first, so a failure there touches no file. grab() paints the
// chart widget with its children, which brings the caption into the picture.
void ChartExportMenu::SaveImage() {
    const QString fileName =
        askFile({tr("Bild speichern unter"), tr("PNG-Bild (*.png)"), QStringLiteral("png")});
    if (fileName.isEmpty())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "PNG");
    // Both places are filled by one arg call, so a file name that itself contains "%2" is left as
    // it is.
    const QString failure = tr("Fehler beim Speichern des Bildes %1: %2.");
    if (!encoder.write(m_chart.grab().toImage())) {
        message(failure.arg(fileName, encoder.errorString()));
        return;
    }
    AtomicFileWriter writer;
    if (!writer.Open(fileName.toStdString()) ||
        !writer.Commit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        message(failure.arg(fileName, reasonText(writer.Error())));
}

void ChartExportMenu::CopyImage() {
    QApplication::clipboard()->setImage(m_chart.grab().toImage());
}

} // namespace gaugix
