#include "file_recorder.h"

#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/frame_shape.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_text_entries.h"
#include "text/file_error_text.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace gaugix {

namespace {
constexpr int kLabelLeft = 3;
constexpr int kLabelHeight = 20;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kFailureTextColor = 0x0000C0; // dark red, $00BBGGRR

constexpr const char* kFileRecorderDescription =
    "Schreibt eingehende numerische Werte in Datei. Optional können die Werte "
    "durchnummeriert werden und/oder mit einem Zeitstempel (in Sekunden) versehen werden. "
    "Nach dem Öffnen des Projekts und nach \"Werte zurücksetzen\" wird die Datei "
    "überschrieben. Ansonsten werden bei mehrmaligem Verbinden die Werte jeweils "
    "angehängt.\rDie Option \"csv-kompatibel\" ermöglicht eine Spaltentrennung beim Öffnen "
    "der Datei mit Tabellenkalkulationen.";

// Date and time of a connect in the system's short date form, with the full year
// and the seconds, as in "14.12.2026 17:35:02".
std::string connectDateTime() {
    const QLocale locale = QLocale::system();
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QStringLiteral("yyyy")))
        dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    const QDateTime now = QDateTime::currentDateTime();
    return (locale.toString(now.date(), dateFormat) + QLatin1Char(' ') +
            locale.toString(now.time(), QStringLiteral("HH:mm:ss")))
        .toStdString();
}

QLabel* makeLabel(QWidget* parent, int top) {
    auto* label = new QLabel(parent);
    label->setGeometry(kLabelLeft, top, parent->width() - kLabelLeft, kLabelHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

TGXFileRec::TGXFileRec(ElementContext& context) : TGXElement(context) {
    Kind = kFileRecorder;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    IsDisplay = true;
    Streams = true;
    EditOnly = true;
    resize(100, 40);
    SetFrameWidth(4);
    SetFrameColor(kSilver);
    SetBckGndColor(kSilver);
    m_captionLabel = makeLabel(this, 0);
    m_fileLabel = makeLabel(this, kLabelHeight);
    SetDenom("Rekorder");
    SetFileName(GetFileName());
    UpdateCaption();
    CreateEditComp();
}

TGXFileRec* TGXFileRec::CreateOnCanvas(ElementContext& context) {
    auto* recorder = new TGXFileRec(context);
    recorder->show();
    return recorder;
}

void TGXFileRec::SetValue(double value) {
    TGXElement::SetValue(value);
    m_file.Store(value);
}

void TGXFileRec::UpdateDisplay() {
    // NeedsRedraw stays set: once values arrive, every tick writes out.
    m_file.WriteOut();
    if (m_file.Fault() != m_shownFault)
        showFault();
}

void TGXFileRec::ResetValue() {
    m_file.Restart();
}

std::string TGXFileRec::RecordingPath() const {
    const std::string none;
    const std::string& projectDir = Context().ProjectDir != nullptr ? *Context().ProjectDir : none;
    return RecorderFile::ResolvePath(m_fileName, projectDir);
}

void TGXFileRec::StreamStart() {
    m_openedPath = RecordingPath();
    m_file.KeepEarlier = Context().KeepEarlierRecordings;
    m_file.Open(m_openedPath, connectDateTime());
    showFault();
}

void TGXFileRec::StreamStop() {
    m_file.Close();
    if (m_file.Fault() != m_shownFault)
        showFault();
}

// A recording that cannot start or goes on with gaps would otherwise go unnoticed
// until the user looks at the file: the recorder shows itself in red on the canvas,
// with the reason as its tooltip and without a box that would stop the connection,
// until a connect opens and writes the file again.
void TGXFileRec::showFault() {
    const RecorderFault fault = m_file.Fault();
    if (fault != RecorderFault::None) {
        const QString path = QString::fromStdString(m_openedPath);
        const QString reason = QString::fromStdString(FileErrorText(m_file.FaultError()));
        setToolTip(
            fault == RecorderFault::Open
                ? QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2.").arg(path, reason)
                : QStringLiteral("In die Datei %1 kann nicht geschrieben werden: %2. Es "
                                 "fehlen Werte; was danach kam, steht in der Datei nach "
                                 "einer Zeile \"---\".")
                      .arg(path, reason));
        show();
    }
    if (fault == m_shownFault)
        return;
    if (m_shownFault == RecorderFault::None) {
        m_backgroundBeforeFailure = GetBckGndColor();
        Frame()->SetBrushColor(kCompileInvalidColor);
        SetTextColor(m_fileLabel, kFailureTextColor);
    } else if (fault == RecorderFault::None) {
        Frame()->SetBrushColor(m_backgroundBeforeFailure);
        SetTextColor(m_fileLabel, 0x000000);
        setToolTip(QString());
    }
    m_shownFault = fault;
}

void TGXFileRec::UpdateCaption() {
    std::string caption;
    if (m_showDenom && !GetDenom().empty())
        caption = GetDenom();
    if (m_showSource && !GetSource().empty())
        caption += "=" + GetSource();
    m_captionLabel->setText(QString::fromStdString(caption));
}

void TGXFileRec::SourceChanged() {
    UpdateCaption();
}

void TGXFileRec::PanelResize() {
    if (m_fileLabel == nullptr)
        return; // a resize during construction
    m_captionLabel->resize(width() - kLabelLeft, kLabelHeight);
    m_fileLabel->resize(width() - kLabelLeft, kLabelHeight);
    showFileName();
}

void TGXFileRec::SetFileName(const std::string& name) {
    m_fileName = name;
    m_fileLabel->setText(QString::fromStdString(m_fileName));
    m_fileNameWidth = TextWidthOf(m_fileLabel->text(), m_fileLabel->font());
    showFileName();
    EditSync();
}

// The end of a long name is the part that tells files apart.
void TGXFileRec::showFileName() {
    const bool wider = m_fileNameWidth > m_fileLabel->width();
    m_fileLabel->setAlignment((wider ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TGXFileRec::SetShowDenom(bool show) {
    m_showDenom = show;
    UpdateCaption();
    EditSync();
}

void TGXFileRec::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

TFLSet& TGXFileRec::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXFileRec;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showDenom", &T::GetShowDenom, &T::SetShowDenom);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    CommonKeys::PositionAndSize(keys);
    keys.String("file", &T::GetFileName, &T::SetFileName);
    keys.Bool("ordinal", &T::GetNumbering, &T::SetNumbering);
    keys.Bool("timestamp", &T::GetTimestamp, &T::SetTimestamp);
    keys.Bool("csvfile", &T::GetCsv, &T::SetCsv);
    return set;
}

void TGXFileRec::EEInit() {
    using T = TGXFileRec;
    using E = TGXElement;
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kFileRecorder);
    new TEEETitel("Dateirekorder");
    new TEEELinie();
    new TEEEZeichenUAuswahl("Name", "Zeigen", Get<E>(&E::GetDenom), Put<E>(&E::SetDenom),
                            Get<T>(&T::GetShowDenom), Put<T>(&T::SetShowDenom));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEDateiauswahl("Dateiname", Get<T>(&T::GetFileName), Put<T>(&T::SetFileName));
    new TEEELinie();
    new TEEEAuswahlFeld("Nummerierung", "Aufzeichnen", Get<T>(&T::GetNumbering),
                        Put<T>(&T::SetNumbering));
    new TEEEAuswahlFeld("Zeitstempel", "Aufzeichnen", Get<T>(&T::GetTimestamp),
                        Put<T>(&T::SetTimestamp));
    new TEEELinie();
    new TEEEAuswahlFeld("Dateiformat", "csv-kompatibel", Get<T>(&T::GetCsv), Put<T>(&T::SetCsv));
    new TEEELinie();
    new TEEEBeschreibung(220, kFileRecorderDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
