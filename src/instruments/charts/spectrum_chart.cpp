/*
 * Turns a stream of input values into a spectrum with a peak readout. The timer callback only puts
 * values into m_buffers; UpdateDisplay drains them into m_analyzer, has it compute, and then
 * refreshes the plot and the peak label, which both take their numbers from the analyzer. Settings
 * that make the gathered samples useless go through restartSamples, which empties buffers and
 * analyzer together, while purely visual settings only redraw. RegisterFileSet and EEInit bind
 * largely the same getters and setters to the file keys and to the property editor.
 */
#include "spectrum_chart.h"

#include "elements/colors.h"
#include "elements/common_keys.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "spectrum_plot.h"
#include "text/number_text.h"

#include <QLabel>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation. The German wording itself is the lookup
// key, so changing it here detaches the existing translations.
constexpr const char* kSpectrumDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Zeigt das Frequenzspektrum der Zahlenwerte (\"F\"), die sich aus der in Eingang "
    "definierten Berechnungsvorschrift bestimmen. Abgetastet wird in Intervallen definiert in "
    "\"Abtastperiode\" (in Sekunden); berechnet wird aus den letzten \"Punktzahl\" Werten "
    "(eine Zweierpotenz von 64 bis 65536), Frequenzen von 0 Hz bis zur halben Abtastrate. "
    "Angezeigt wird die höchste Spitze oberhalb des Gleichanteils.\r\nBsp: Eingang \"#5\", "
    "Abtastperiode 0,01 und ein Sinus von 12,5 Hz auf Kanal 5 ergibt die Spitze bei 12,5 Hz");

QString peakText(double value) {
    return QString::fromStdString(CutDecimals(RealToText(value), 3, false));
}
} // namespace

// The child widgets are created after the first resize, which therefore lays out nothing; the
// PanelResize call near the end does the first real layout.
TGXSpectrum::TGXSpectrum(ElementContext& context) : TGXElement(context), m_analyzer(1024) {
    Kind = kSpectrum;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    resize(300, 200);
    // The base setter is enough here: m_plot does not exist yet and is given the same colour
    // below.
    TGXElement::SetBckGndColor(kBackgroundColor);
    // The analyzer must know the same period as the timer, since bin frequencies depend on it. At
    // the default 0.2 s, 1024 samples span about 205 s.
    m_analyzer.SetPeriod(m_dutycycle.load());

    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionLabel->hide();
    m_plot = new SpectrumPlot(m_analyzer, this);
    m_plot->SetAreaColor(kBackgroundColor);
    m_peakLabel = new QLabel(this);
    m_peakLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Streams = true;

    // Runs on the sampling thread, so it touches only the input value and the hand-off buffers;
    // the analyzer and the widgets are left to the display tick. The samples carry no time, as the
    // analyzer works from the fixed period alone.
    m_timer = SamplingScheduler::Shared().Add([this](int64_t) { m_buffers.Put(Sample{Value()}); });
    showPeak();
    PanelResize();
    CreateEditComp();
    IsDisplay = true;
}

TGXSpectrum::~TGXSpectrum() {
    m_timer.reset(); // the sampling thread reads this instrument's value
}

// A widget added to a parent that is already visible stays hidden until show() is called.
TGXSpectrum* TGXSpectrum::CreateOnCanvas(ElementContext& context) {
    auto* spectrum = new TGXSpectrum(context);
    spectrum->show();
    return spectrum;
}

void TGXSpectrum::UpdateDisplay() {
    // NeedsRedraw stays set: the sampling goes on whether or not values arrive.
    const int taken = m_buffers.DrainBatch([this](const Sample* first, int count) {
        for (int i = 0; i < count; ++i)
            m_analyzer.AddSample(first[i].Value);
    });
    // With nothing drained, Compute is not even called and the picture stays as it is. With new
    // samples but no spectrum yet, only the label changes.
    if (taken == 0 || !m_analyzer.Compute()) {
        if (taken != 0)
            showPeak(); // the count of samples still missing
        return;
    }
    m_plot->Refresh();
    showPeak();
}

void TGXSpectrum::showPeak() {
    if (!m_analyzer.HasSpectrum()) {
        m_peakLabel->setText(tr("Spitze: – (%1 von %2 Werten)")
                                 .arg(m_analyzer.SampleCount())
                                 .arg(m_analyzer.Size()));
        return;
    }
    const SpectrumPeak peak = m_analyzer.Peak();
    // In decibel mode "dB" replaces the user's unit. Otherwise the unit appears here whatever
    // m_showUnit says, because that flag governs only the caption.
    const QString unit =
        m_analyzer.Decibel() ? QStringLiteral("dB") : QString::fromStdString(m_unit);
    QString text = tr("Spitze: %1 Hz  %2").arg(peakText(peak.Frequency), peakText(peak.Magnitude));
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    m_peakLabel->setText(text);
}

// Both stores have to be emptied: samples left waiting in m_buffers would enter the cleared
// analyzer at the next UpdateDisplay and mix with the new ones. Discard is handed to the timer's
// Reset because the sampling callback writes to the same buffers. Plot and label are refreshed at
// once, so the old spectrum does not linger until new samples arrive.
void TGXSpectrum::restartSamples() {
    if (m_timer)
        m_timer->Reset([this] { m_buffers.Discard(); });
    m_analyzer.Clear();
    m_plot->Refresh();
    showPeak();
}

void TGXSpectrum::ResetValue() {
    TGXElement::ResetValue();
    restartSamples();
}

void TGXSpectrum::StreamStart() {
    if (!m_timer)
        return;
    // Seconds to whole milliseconds: 0.2 becomes 200. The limits in SetDutycycle keep the result
    // between 10 and 60000, so it is never zero and fits the integer.
    m_timer->SetInterval(static_cast<int32_t>(std::lround(1000.0 * m_dutycycle.load())));
    m_timer->SetEnabled(true);
}

void TGXSpectrum::StreamStop() {
    if (m_timer)
        m_timer->SetEnabled(false);
}

void TGXSpectrum::UpdateCaption() {
    if (m_captionLabel == nullptr)
        return; // a name set during construction
    std::string caption;
    if (m_showName)
        caption = GetDenom();
    // Name "Druck" and unit "bar" with both flags set give "Druck in bar".
    if (m_showUnit && !m_unit.empty())
        caption += " in " + m_unit;
    // The flags decide whether the caption row exists, not the text, so an empty name with
    // m_showName set still reserves the row. A height of 0 tells PanelResize to give the space to
    // the plot.
    const bool shown = m_showName || m_showUnit;
    m_captionLabel->setText(QString::fromStdString(caption));
    m_captionHeight = shown ? TextHeightOf(m_captionLabel->font()) : 0;
    m_captionLabel->setVisible(shown);
    PanelResize();
}

void TGXSpectrum::SourceChanged() {
    UpdateCaption();
}

void TGXSpectrum::PanelResize() {
    // m_peakLabel is the last of the three children to be created, so once it exists the caption
    // label and the plot exist too.
    if (m_peakLabel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    const int w = width() - 2 * fw;
    const int h = height() - 2 * fw;
    const int peakHeight = TextHeightOf(m_peakLabel->font());
    // Example without a frame, at 300 x 200 with 16 pixel text: without a caption the plot takes
    // rows 0 to 181 and the peak label starts at 182. With a caption top is 21, and the plot is
    // 161 high and still ends above row 182.
    const int top = m_captionHeight != 0 ? m_captionHeight + 5 : 0;
    m_captionLabel->setGeometry(fw + 6, fw + 3, w - 6, m_captionHeight);
    // The lower bound keeps the plot's height positive when the panel is too low for its texts.
    m_plot->setGeometry(fw, fw + top, w, std::max(1, h - top - peakHeight - 2));
    m_peakLabel->setGeometry(fw + 6, fw + h - peakHeight - 2, w - 6, peakHeight);
}

// The plot paints its own margins opaquely, so the panel's colour has to be passed on to it or its
// surroundings would differ.
void TGXSpectrum::SetBckGndColor(uint32_t color) {
    if (m_plot)
        m_plot->SetAreaColor(color);
    TGXElement::SetBckGndColor(color);
}

void TGXSpectrum::SetDutycycle(double seconds) {
    // A value that is no number would stop the timer for good; it keeps the old.
    if (std::isnan(seconds))
        return;
    // Clamped before the comparison, so entering 100 while the period is already 60 counts as no
    // change and keeps the samples.
    seconds = std::clamp(seconds, kMinDutycycle, kMaxDutycycle);
    if (seconds == m_dutycycle.load())
        return;
    m_dutycycle.store(seconds);
    // Samples of another period make no spectrum together with the new ones.
    m_analyzer.SetPeriod(seconds);
    restartSamples();
    EditSync();
}

void TGXSpectrum::SetPoints(int32_t points) {
    // Compares the size the number would lead to, not the number itself: 1000 at a size of 1024
    // changes nothing and must not throw away the samples.
    if (SpectrumAnalyzer::NearestSize(points) == m_analyzer.Size())
        return;
    m_analyzer.SetSize(points);
    restartSamples();
    EditSync();
}

void TGXSpectrum::SetWindow(int32_t window) {
    // Checked before the cast, since the number can come from a project file and need not match an
    // enumerator.
    if (window < 0 || window >= kSpectrumWindowCount)
        return;
    // Unlike a new period or size, another window leaves the gathered samples usable, so nothing
    // is restarted.
    m_analyzer.SetWindow(static_cast<SpectrumWindow>(window));
    m_plot->Refresh();
    showPeak();
    EditSync();
}

void TGXSpectrum::SetDecibel(bool decibel) {
    m_analyzer.SetDecibel(decibel);
    // The plot's value range depends on the decibel mode, so it has to be worked out again; the
    // peak label changes its unit as well.
    m_plot->Refresh();
    showPeak();
    EditSync();
}

void TGXSpectrum::SetAveraging(int32_t count) {
    // No redraw here: the picture follows when UpdateDisplay next computes a spectrum.
    m_analyzer.SetAveraging(count);
    EditSync();
}

uint32_t TGXSpectrum::GetCurveBackColor() const {
    return m_plot->BackColor();
}

void TGXSpectrum::SetCurveBackColor(uint32_t color) {
    m_plot->SetBackColor(color);
    EditSync();
}

uint32_t TGXSpectrum::GetCurveColor() const {
    return m_plot->CurveColor();
}

void TGXSpectrum::SetCurveColor(uint32_t color) {
    m_plot->SetCurveColor(color);
    EditSync();
}

void TGXSpectrum::SetUnit(const std::string& unit) {
    m_unit = CutToCharacters(unit, kMaxUnitLength);
    // The unit stands in both the caption and the peak label, so both texts are rebuilt.
    UpdateCaption();
    showPeak();
    EditSync();
}

void TGXSpectrum::SetShowName(bool show) {
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TGXSpectrum::SetShowUnit(bool show) {
    m_showUnit = show;
    UpdateCaption();
    EditSync();
}

TFLSet& TGXSpectrum::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory keeps a reference to the context, which must therefore outlive the file set's
    // use of it.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    // The constructor copies s_fileSet into FileSet, so registration has to come before the first
    // instrument is created.
    s_fileSet = &set;
    using T = TGXSpectrum;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.String("unit", &T::GetUnit, &T::SetUnit);
    CommonKeys::PositionAndSize(keys);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    keys.Bool("showUnit", &T::GetShowUnit, &T::SetShowUnit);
    // Loaded values pass through the same setters as edited ones: a period of 0.001 from a file
    // becomes 0.01.
    keys.Real("dutycycle", &T::GetDutycycle, &T::SetDutycycle);
    keys.Integer("points", &T::GetPoints, &T::SetPoints);
    keys.Integer("window", &T::GetWindow, &T::SetWindow);
    keys.Bool("decibel", &T::GetDecibel, &T::SetDecibel);
    keys.Integer("averaging", &T::GetAveraging, &T::SetAveraging);
    // Calling through a pointer to a virtual member reaches the override, so the plot's margins
    // get the loaded colour too.
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    keys.Color("curveBackColor", &T::GetCurveBackColor, &T::SetCurveBackColor);
    keys.Color("curveColor", &T::GetCurveColor, &T::SetCurveColor);
    CommonKeys::Frame(keys);
    return set;
}

void TGXSpectrum::EEInit() {
    using T = TGXSpectrum;
    using E = TGXElement;
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kSpectrum);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Spektrum"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    new TEEEEingang(QT_TRANSLATE_NOOP("gaugix::Properties", "Eingang"), kInputExpression,
                    Get<E>(&E::GetSource), Put<E>(&E::SetSource));
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Einheit"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<T>(&T::GetUnit),
                            Put<T>(&T::SetUnit), Get<T>(&T::GetShowUnit), Put<T>(&T::SetShowUnit));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEERealFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Abtastperiode/Sek"),
                     Get<T>(&T::GetDutycycle), Put<T>(&T::SetDutycycle));
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Punktzahl"), Get<T>(&T::GetPoints),
                    Put<T>(&T::SetPoints));
    // The position in the list is the number SetWindow casts to SpectrumWindow, so the texts must
    // stay in the order of the enumerators.
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Fenster"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Rechteck"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Hann"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Hamming"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Blackman")},
                       Get<T>(&T::GetWindow), Put<T>(&T::SetWindow));
    // Position 1 means decibel and anything else linear, as SetMagnitudeScale maps it; the file
    // stores the same setting as a Bool.
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Betrag"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Linear"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "dB")},
                       Get<T>(&T::GetMagnitudeScale), Put<T>(&T::SetMagnitudeScale));
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Mittelung/Spektren"),
                    Get<T>(&T::GetAveraging), Put<T>(&T::SetAveraging));
    new TEEELinie();
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Hintergrundfarbe"),
                  Get<E>(&E::GetBckGndColor), Put<E>(&E::SetBckGndColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Kurvenhintergrund"),
                  Get<T>(&T::GetCurveBackColor), Put<T>(&T::SetCurveBackColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Farbe Spektrum"),
                  Get<T>(&T::GetCurveColor), Put<T>(&T::SetCurveColor));
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(180, kSpectrumDescription);
    listing->ScrollBox()->hide();
}

} // namespace gaugix
