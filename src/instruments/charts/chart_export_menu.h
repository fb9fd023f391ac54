// The right-click menu of a chart on the run page: "Werte speichern…" writes every
// point recorded since the last reset as CSV, "Bild speichern…" and "Bild kopieren"
// save or copy the chart alone as a PNG picture. A chart kind joins by making one
// of these with its columns. The values are written in slices between events, with
// a progress dialog that can cancel: the recording goes on meanwhile, and a long
// one never freezes the window.
#pragma once

#include "chart/chart_csv_export.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace gaugix {

class TGXElement;

struct ChartSaveDialog {
    QString Title;
    QString Filter;
    QString DefaultSuffix;
};

class ChartExportMenu : public QObject {
    Q_OBJECT

public:
    // The menu's entries, German; the menu shows them in the chosen language.
    static constexpr const char* kSaveValues = QT_TR_NOOP("Werte speichern…");
    static constexpr const char* kSaveImage = QT_TR_NOOP("Bild speichern…");
    static constexpr const char* kCopyImage = QT_TR_NOOP("Bild kopieren");
    // The CSV file's heading: data, the same in every language.
    static constexpr const char* kTimeColumn = "Zeit in s";

    // The window's dialogs, which the start-up routine passes on to its replaceable
    // ones (so a test answers them). Unset, nothing is asked and nothing saved.
    struct Dialogs {
        // The chosen file, or an empty text when the user cancelled.
        std::function<QString(QWidget* parent, const ChartSaveDialog& dialog)> SaveFileName;
        std::function<void(QWidget* parent, const QString& text)> Message;
    };
    static Dialogs& Hooks();

    using Columns = std::function<std::vector<CsvColumn>()>;
    // Watches `viewport` (the plot's) for a right click; a right drag is the pan's.
    ChartExportMenu(TGXElement& chart, QWidget* viewport, Columns columns);
    ~ChartExportMenu() override;

    // The menu while it is open (a popup, so nothing waits for it).
    QMenu* OpenMenu() const { return m_menu; }
    void ShowMenu(QPoint globalPos);

    void SaveValues();
    void SaveImage();
    void CopyImage();
    // An export of values is running.
    bool Saving() const { return m_export != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString askFile(const ChartSaveDialog& dialog);
    void message(const QString& text);
    void continueSaving();
    void endSaving();

    TGXElement& m_chart;
    QPointer<QWidget> m_viewport;
    Columns m_columns;
    QPointer<QMenu> m_menu;
    QPoint m_pressAt;
    bool m_rightDown = false;
    std::unique_ptr<ChartCsvExport> m_export;
    QString m_exportFile;
    QPointer<QProgressDialog> m_progress;
    QTimer* m_slices = nullptr;
};

} // namespace gaugix
