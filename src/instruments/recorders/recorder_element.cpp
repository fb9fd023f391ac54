#include "recorder_element.h"

#include "elements/colors.h"
#include "elements/file_error_message.h"
#include "elements/frame_shape.h"
#include "instruments/text_measure.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace gaugix {

namespace {
constexpr int kLabelLeft = 3;
constexpr int kLabelHeight = 20;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kFailureTextColor = 0x0000C0; // dark red, $00BBGGRR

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

TRecorderElement::TRecorderElement(ElementContext& context, std::string fileName)
    : TGXElement(context), m_fileName(std::move(fileName)) {
    Input.InputKind = kInputExpression;
    IsDisplay = true;
    Streams = true;
    EditOnly = true;
    resize(100, 40);
    SetFrameWidth(4);
    SetFrameColor(kSilver);
    SetBckGndColor(kSilver);
    m_captionLabel = makeLabel(this, 0);
    m_fileLabel = makeLabel(this, kLabelHeight);
    SetFileName(GetFileName());
}

void TRecorderElement::UpdateDisplay() {
    // NeedsRedraw stays set: once values arrive, every tick writes out.
    File().WriteOut();
    if (File().Fault() != m_shownFault)
        showFault();
}

void TRecorderElement::ResetValue() {
    File().Restart();
}

std::string TRecorderElement::RecordingPath() const {
    const std::string none;
    const std::string& projectDir = Context().ProjectDir != nullptr ? *Context().ProjectDir : none;
    return RecordingFile::ResolvePath(m_fileName, projectDir);
}

void TRecorderElement::StreamStart() {
    m_openedPath = RecordingPath();
    File().KeepEarlier = Context().KeepEarlierRecordings;
    File().Open(m_openedPath, connectDateTime());
    showFault();
}

void TRecorderElement::StreamStop() {
    File().Close();
    if (File().Fault() != m_shownFault)
        showFault();
}

// A recording that cannot start or goes on with gaps would otherwise go unnoticed
// until the user looks at the file: the recorder shows itself in red on the canvas,
// with the reason as its tooltip and without a box that would stop the connection,
// until a connect opens and writes the file again.
void TRecorderElement::showFault() {
    const RecorderFault fault = File().Fault();
    if (fault != RecorderFault::None) {
        const QString path = QString::fromStdString(m_openedPath);
        const QString reason = FileErrorMessage(File().FaultError());
        setToolTip(
            fault == RecorderFault::Open
                ? tr("Die Datei %1 kann nicht geöffnet werden: %2.").arg(path, reason)
                : tr("In die Datei %1 kann nicht geschrieben werden: %2. Es fehlen Werte; was "
                     "danach kam, steht in der Datei nach einer Zeile \"---\".")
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

void TRecorderElement::SetCaptionText(const std::string& caption) {
    m_captionLabel->setText(QString::fromStdString(caption));
}

void TRecorderElement::PanelResize() {
    if (m_fileLabel == nullptr)
        return; // a resize during construction
    m_captionLabel->resize(width() - kLabelLeft, kLabelHeight);
    m_fileLabel->resize(width() - kLabelLeft, kLabelHeight);
    showFileName();
}

void TRecorderElement::SetFileName(const std::string& name) {
    m_fileName = name;
    m_fileLabel->setText(QString::fromStdString(m_fileName));
    m_fileNameWidth = TextWidthOf(m_fileLabel->text(), m_fileLabel->font());
    showFileName();
    EditSync();
}

// The end of a long name is the part that tells files apart.
void TRecorderElement::showFileName() {
    const bool wider = m_fileNameWidth > m_fileLabel->width();
    m_fileLabel->setAlignment((wider ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace gaugix
