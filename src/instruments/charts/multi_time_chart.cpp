/*
 * Records several formulas over time in one chart. The first curve uses the element's own input
 * and value; the others each have an input and a sink in m_extra, and ReadValues gathers all of
 * them into one sample. Inputs and curves are numbered from 1 in the getters, setters and file
 * keys, but from 0 in the arrays and the panel. RegisterFileSet and EEInit offer the same getters
 * and setters to the project file and the property editor. RegisterFileSet has to run before a
 * chart is built, since the constructor hands s_fileSet to the base.
 */
#include "multi_time_chart.h"

#include "elements/common_keys.h"
#include "elements/frame_shape.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "protocol/terminal.h"

#include <QCoreApplication>
#include <QLineSeries>

#include <mutex>

namespace gaugix {

namespace {
// The macro only marks the text for translation; the string kept here is the German original.
constexpr const char* kMultiTimeChartDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Aufzeichnung in gleicher Weise wie Zeitdiagramm, jedoch mit vier Kurven, die sich aus der "
    "jeweiligen Formel bestimmen. Die Aufzeichnung erfolgt in Intervallen definiert in "
    "\"Abtastperiode\" (in Sekunden).\r\nBsp: Eingang \"#5\" führt mit Befehl \"#5F12,3;\" zur "
    "Aufzeichnung von \"12,3\"");

// Indexed by input - 1. The constructor reads kCurves entries, so raising that count needs more
// sources here.
constexpr const char* kDefaultSources[] = {"#5", "#5+2", "#5+4", "#5+6"};
} // namespace

TGXMultiTimeChart::TGXMultiTimeChart(ElementContext& context)
    : TChartElement(context, kMultiTimeChart, s_fileSet,
                    {kCurveColors.begin(), kCurveColors.end()}) {
    // The further inputs are wired to their sinks before the second loop gives every input its
    // default source. The pointers lead into m_extra itself, so its items must stay where they are
    // for the chart's whole life.
    for (int input = 2; input <= kCurves; ++input) {
        ExtraInput& item = extra(input);
        item.Input.InputKind = kInputExpression;
        item.Input.Sink = &item.Sink;
        item.Input.Owner = this; // the channel table leads back to the chart
    }
    for (int input = 1; input <= kCurves; ++input)
        SetInput(input, kDefaultSources[input - 1]);
}

TGXMultiTimeChart::~TGXMultiTimeChart() {
    // Sampling stops first because ReadValues loads from the sinks in m_extra, which are gone once
    // this destructor has finished.
    StopSampling();
    // The element base takes out the inputs it knows through CollectInputs only
    // while this object is whole; a chart deleted otherwise must not leave them.
    std::lock_guard lock(Context().Terminal->DecodeLock);
    // Only the further inputs are taken out here; the first one belongs to the base. The lock is
    // held until the last is removed, and the members are destroyed after that.
    for (ExtraInput& item : m_extra)
        Context().Terminal->RemoveInput(&item.Input);
}

TGXMultiTimeChart* TGXMultiTimeChart::CreateOnCanvas(ElementContext& context) {
    auto* chart = new TGXMultiTimeChart(context);
    chart->show();
    return chart;
}

// The pointers lead into this object and are good only as long as the chart exists.
void TGXMultiTimeChart::CollectInputs(std::vector<ElementInput*>& inputs) {
    inputs.push_back(&Input);
    for (ExtraInput& item : m_extra)
        inputs.push_back(&item.Input);
}

void TGXMultiTimeChart::UpdateDisplay() {
    // Cleared before the drawing: cleared afterwards, a redraw requested in the meantime would be
    // lost.
    NeedsRedraw = false;
    TChartElement::UpdateDisplay();
}

void TGXMultiTimeChart::ResetValue() {
    TChartElement::ResetValue();
    // The further sinks belong to this class, so they are put back here, to the same start value
    // for every curve.
    for (ExtraInput& item : m_extra)
        item.Sink.SetValue(InitValue);
}

void TGXMultiTimeChart::ShowCompileState() {
    ShowCompileStateOfAllInputs();
}

// Fills one sample, with input n at index n - 1. Each relaxed load gives a whole number but sets
// no order between the sinks, so one sample may hold some values from before an update and others
// from after it.
void TGXMultiTimeChart::ReadValues(ChartRecording::Values& values) const {
    values[0] = Value();
    for (int input = 2; input <= kCurves; ++input)
        values[input - 1] = extra(input).Sink.Value.load(std::memory_order_relaxed);
}

std::string TGXMultiTimeChart::GetInput(int input) const {
    return InputOf(input).Source;
}

void TGXMultiTimeChart::SetInput(int input, const std::string& source) {
    if (input == 1) {
        SetSource(source);
        return;
    }
    // Setting an unknown input does nothing, whereas InputOf and InputValue fall back to the
    // nearest valid one.
    if (input < 2 || input > kCurves)
        return;
    // Compiled at the next BuildDependencies, like input 1.
    extra(input).Input.Source = CutToCharacters(source, kMaxSourceLength);
    SourceChanged();
    EditSync();
}

// A reference must always lead somewhere, so the number is clamped: 0 or less gives the first
// input, anything above kCurves the last.
const ElementInput& TGXMultiTimeChart::InputOf(int input) const {
    return input <= 1 ? Input : extra(std::min(input, kCurves)).Input;
}

// Clamped just as in InputOf, so a source and a value asked for with the same number belong to the
// same input.
double TGXMultiTimeChart::InputValue(int input) const {
    return input <= 1 ? Value() : extra(std::min(input, kCurves)).Sink.Value.load();
}

void TGXMultiTimeChart::SetActive(int curve, bool active) {
    // Checked before the number is used as an index into m_active and the panel's series.
    if (curve < 1 || curve > kCurves)
        return;
    // The series' visibility carries the effect further: the readout skips curves whose series is
    // hidden, and the panel redraws its thinned curves when it changes.
    m_active[curve - 1] = active;
    // A hidden curve goes on collecting points.
    Panel().Series(curve - 1)->setVisible(active);
    EditSync();
}

TFLSet& TGXMultiTimeChart::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory keeps a reference to the context, so the context must outlive every use of this
    // set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXMultiTimeChart;
    FileSetBuilder<T> keys(set);
    keys.String("denom", &TGXElement::GetDenom, &TGXElement::SetDenom);
    // The accessors capture n by value, since they are called long after the loop variable is
    // gone. The keys come out as source1, source2 and so on, and projects already saved depend on
    // these names.
    for (int n = 1; n <= kCurves; ++n)
        keys.String(
            "source" + std::to_string(n), [n](const T& chart) { return chart.GetInput(n); },
            [n](T& chart, const std::string& source) { chart.SetInput(n, source); });
    keys.String("unit", &T::GetUnit, &T::SetUnit);
    CommonKeys::PositionAndSize(keys);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    keys.Bool("showUnit", &T::GetShowUnit, &T::SetShowUnit);
    // Gives source1Active and so on, next to the plain source1 that holds the formula.
    for (int n = 1; n <= kCurves; ++n)
        keys.Bool(
            "source" + std::to_string(n) + "Active",
            [n](const T& chart) { return chart.GetActive(n); },
            [n](T& chart, bool active) { chart.SetActive(n, active); });
    keys.Real("dutycycle", &T::GetDutycycle, &T::SetDutycycle);
    keys.Real("scaleTMin", &T::GetScaleTMin, &T::SetScaleTMin);
    keys.Real("scaleTMax", &T::GetScaleTMax, &T::SetScaleTMax);
    keys.Real("scaleYMin", &T::GetScaleYMin, &T::SetScaleYMin);
    keys.Real("scaleYMax", &T::GetScaleYMax, &T::SetScaleYMax);
    keys.IntXY("spacing", &T::GetDivisionsX, &T::SetDivisionsX, &T::GetDivisionsY,
               &T::SetDivisionsY);
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    keys.Color("curveBackColor", &T::GetCurveBackColor, &T::SetCurveBackColor);
    for (int n = 1; n <= kCurves; ++n)
        keys.Color(
            "curve" + std::to_string(n) + "Color",
            [n](const T& chart) { return chart.GetCurveColor(n); },
            [n](T& chart, const uint32_t& color) { chart.SetCurveColor(n, color); });
    CommonKeys::Frame(keys);
    return set;
}

void TGXMultiTimeChart::EEInit() {
    using T = TGXMultiTimeChart;
    using E = TGXElement;
    using C = TChartElement;
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kMultiTimeChart);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Mehrfach-Zeitdiagramm"));
    new TEEELinie();
    // Properties without a curve number go through Get and Put, named with the class that declares
    // them. The numbered ones below need lambdas to carry n.
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<C>(&C::GetShowName), Put<C>(&C::SetShowName));
    // The casts are unchecked: these entries may only be given elements of the kind the listing is
    // registered under.
    for (int n = 1; n <= kCurves; ++n) {
        auto* entry = new TEEEEingangUAuswahl(
            [n](TGXElement& e) { return static_cast<T&>(e).GetInput(n); },
            [n](TGXElement& e, const std::string& s) { static_cast<T&>(e).SetInput(n, s); },
            [n](TGXElement& e) { return static_cast<T&>(e).GetActive(n); },
            [n](TGXElement& e, bool active) { static_cast<T&>(e).SetActive(n, active); });
        // The number has to be put into the translated text, so this caption is translated right
        // here, not just marked. A translator installed after EEInit no longer changes it.
        entry->SetCaptions(
            QCoreApplication::translate("gaugix::Properties", "Eingang Kanal %1").arg(n),
            QT_TRANSLATE_NOOP("gaugix::Properties", "Aktiv"));
    }
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Einheit"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<C>(&C::GetUnit),
                            Put<C>(&C::SetUnit), Get<C>(&C::GetShowUnit), Put<C>(&C::SetShowUnit));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEERealFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Abtastperiode/Sek"),
                     Get<C>(&C::GetDutycycle), Put<C>(&C::SetDutycycle));
    new TEEELinie();
    new TEEERealPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeitskala X"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Min"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Max"), Get<C>(&C::GetScaleTMin),
                     Put<C>(&C::SetScaleTMin), Get<C>(&C::GetScaleTMax), Put<C>(&C::SetScaleTMax));
    new TEEERealPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Werteskala Y"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Min"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Max"), Get<C>(&C::GetScaleYMin),
                     Put<C>(&C::SetScaleYMin), Get<C>(&C::GetScaleYMax), Put<C>(&C::SetScaleYMax));
    new TEEELinie();
    new TEEEIntPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenteilung"),
                    QT_TRANSLATE_NOOP("gaugix::Properties", "Zeit X"),
                    QT_TRANSLATE_NOOP("gaugix::Properties", "Wert Y"), Get<C>(&C::GetDivisionsX),
                    Put<C>(&C::SetDivisionsX), Get<C>(&C::GetDivisionsY),
                    Put<C>(&C::SetDivisionsY));
    new TEEELinie();
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Hintergrundfarbe"),
                  Get<E>(&E::GetBckGndColor), Put<E>(&E::SetBckGndColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Kurvenhintergrund"),
                  Get<C>(&C::GetCurveBackColor), Put<C>(&C::SetCurveBackColor));
    // As with the input captions, the number makes translation happen at once, and n is captured
    // by value for the later calls.
    for (int n = 1; n <= kCurves; ++n)
        new TEEEFarbe(
            QCoreApplication::translate("gaugix::Properties", "Farbe Messkurve %1").arg(n),
            [n](TGXElement& e) { return static_cast<T&>(e).GetCurveColor(n); },
            [n](TGXElement& e, uint32_t color) { static_cast<T&>(e).SetCurveColor(n, color); });
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(160, kMultiTimeChartDescription);
    listing->ScrollBox()->hide();
}

} // namespace gaugix
