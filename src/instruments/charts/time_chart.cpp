/*
 * A chart of a single curve, fed by the element's own input. The shared chart base asks ReadValues
 * for the number to record and CaptionText and CaptionWanted for the caption; this class adds the
 * input's source to that caption. RegisterFileSet ties the file keys to the getters and setters
 * and keeps the set for the constructor, so it has to run before the first chart is made. EEInit
 * builds the property page over the same accessors.
 */
#include "time_chart.h"

#include "elements/common_keys.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QtGlobal>

namespace gaugix {

namespace {
// QT_TRANSLATE_NOOP only marks the text for the translation files and leaves the German string as
// it is. The lookup comes later and has to use the same context and the identical text.
constexpr const char* kTimeChartDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Zeichnet Zahlenwerte (\"F\") auf, die sich aus der in Eingang definierten "
    "Berechnungsvorschrift bestimmen. Die Aufzeichnung erfolgt in Intervallen definiert in "
    "\"Abtastperiode\" (in Sekunden) aus dem internen Speicher, es ist keine Aktualisierung "
    "über den Eingang in gleichem Maße erforderlich.\r\nBsp: Eingang \"#5\" führt mit Befehl "
    "\"#5F12,3;\" zur Aufzeichnung von \"12,3\"");
} // namespace

// s_fileSet is read at this moment: a chart built before RegisterFileSet would hand a null pointer
// to the base.
TGXTimeChart::TGXTimeChart(ElementContext& context)
    : TChartElement(context, kTimeChart, s_fileSet, {kCurveColor}) {}

TGXTimeChart::~TGXTimeChart() {
    // Stopped here and not left to the base: once this destructor is done, a call of ReadValues
    // would no longer reach the override of this class.
    StopSampling();
}

TGXTimeChart* TGXTimeChart::CreateOnCanvas(ElementContext& context) {
    auto* chart = new TGXTimeChart(context);
    chart->show();
    return chart;
}

void TGXTimeChart::ReadValues(ChartRecording::Values& values) const {
    // The one curve uses the first slot; the others stay as the caller passed them.
    values[0] = Value();
}

std::string TGXTimeChart::CaptionText() const {
    std::string caption = TChartElement::CaptionText();
    // With a base caption of "Temp" and the source "#5" this gives "Temp =#5".
    if (m_showSource)
        caption += " =" + GetSource();
    return caption;
}

bool TGXTimeChart::CaptionWanted() const {
    // The source alone is reason enough for a caption, even when the base wants none.
    return TChartElement::CaptionWanted() || m_showSource;
}

void TGXTimeChart::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

TFLSet& TGXTimeChart::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds the context by reference, so the context has to outlive the file set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXTimeChart;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.String("unit", &T::GetUnit, &T::SetUnit);
    CommonKeys::PositionAndSize(keys);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    keys.Bool("showUnit", &T::GetShowUnit, &T::SetShowUnit);
    keys.Real("dutycycle", &T::GetDutycycle, &T::SetDutycycle);
    // scaleTMin before scaleTMax, so a saved window right of the default one loads.
    keys.Real("scaleTMin", &T::GetScaleTMin, &T::SetScaleTMin);
    keys.Real("scaleTMax", &T::GetScaleTMax, &T::SetScaleTMax);
    keys.Real("scaleYMin", &T::GetScaleYMin, &T::SetScaleYMin);
    keys.Real("scaleYMax", &T::GetScaleYMax, &T::SetScaleYMax);
    // One key carries both division counts, X first.
    keys.IntXY("spacing", &T::GetDivisionsX, &T::SetDivisionsX, &T::GetDivisionsY,
               &T::SetDivisionsY);
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    keys.Color("curveBackColor", &T::GetCurveBackColor, &T::SetCurveBackColor);
    // The key has no number although the accessors speak of curve 1. Key names are what saved
    // projects are matched by, so renaming one cuts off older files.
    keys.Color("curveColor", &T::GetCurve1Color, &T::SetCurve1Color);
    CommonKeys::Frame(keys);
    return set;
}

void TGXTimeChart::EEInit() {
    using T = TGXTimeChart;
    using E = TGXElement;
    using C = TChartElement;
    auto* listing = new TEEListing();
    // The listing is registered before the first entry is made. The entries are neither kept nor
    // passed to it here, so this order has to stay.
    TPropertyEditor::RegisterListing(listing, kTimeChart);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeitdiagramm"));
    new TEEELinie();
    // Get and Put are given the class the accessor is taken from: E for the general element, C for
    // the chart base, T for this chart. A further property needs the matching one.
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<C>(&C::GetShowName), Put<C>(&C::SetShowName));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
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
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Farbe Messkurve"),
                  Get<T>(&T::GetCurve1Color), Put<T>(&T::SetCurve1Color));
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(180, kTimeChartDescription);
    listing->ScrollBox()->hide();
}

} // namespace gaugix
