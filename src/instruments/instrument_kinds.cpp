/*
 * Connects the instrument classes to project loading, to the property panel and to creation by
 * kind number. Each of the three functions names every class once, so a new kind needs a line in
 * all three. Registration decides the order in which sections are tried and also sets the limit on
 * their number.
 */
#include "instrument_kinds.h"

#include "instruments/charts/multi_time_chart.h"
#include "instruments/charts/spectrum_chart.h"
#include "instruments/charts/time_chart.h"
#include "instruments/charts/xy_chart.h"
#include "instruments/displays/analog_display.h"
#include "instruments/displays/led.h"
#include "instruments/displays/numeric_display.h"
#include "instruments/displays/remote_label.h"
#include "instruments/inputs/push_button.h"
#include "instruments/inputs/string_send.h"
#include "instruments/inputs/switch_bar.h"
#include "instruments/pictures/picture_display.h"
#include "instruments/recorders/file_recorder.h"
#include "instruments/recorders/table_recorder.h"

#include "project/file_load.h"

namespace gaugix {

void RegisterInstrumentFileSets(TFileLoad& fileLoad, ElementContext& context) {
    // Remembers how many sets were there before. With 3 earlier sets, the marking below starts at
    // index 3 and leaves indexes 0 to 2 as they were; this relies on new sets being appended.
    const std::size_t firstSet = fileLoad.Sets().size();
    // The order in which a project's sections are tried.
    TGXAnalogDisp::RegisterFileSet(fileLoad, context);
    TGXNumericDisp::RegisterFileSet(fileLoad, context);
    TGXTimeChart::RegisterFileSet(fileLoad, context);
    TGXMultiTimeChart::RegisterFileSet(fileLoad, context);
    TGXRemoteLabel::RegisterFileSet(fileLoad, context);
    TGXStringSend::RegisterFileSet(fileLoad, context);
    TGXButton::RegisterFileSet(fileLoad, context);
    TGXled::RegisterFileSet(fileLoad, context);
    TGXFileRec::RegisterFileSet(fileLoad, context);
    TGXPicture::RegisterFileSet(fileLoad, context);
    TGXSwitch::RegisterFileSet(fileLoad, context);
    TGXSpectrum::RegisterFileSet(fileLoad, context);
    TGXXYChart::RegisterFileSet(fileLoad, context);
    TGXTableRec::RegisterFileSet(fileLoad, context);
    // Runs after the last registration, so a set added below this loop would not be marked as
    // limited.
    for (std::size_t i = firstSet; i < fileLoad.Sets().size(); ++i)
        fileLoad.Sets()[i]->Limited = true;
    // One limit is set on the loader as a whole, not one for each kind.
    fileLoad.SectionLimit = kMaxInstruments;
}

// Meant for a single run: the switch bar's EEInit, for one, creates a new listing on every call
// and replaces its remembered caption entries.
void InitInstrumentListings() {
    TGXAnalogDisp::EEInit();
    TGXNumericDisp::EEInit();
    TGXTimeChart::EEInit();
    TGXMultiTimeChart::EEInit();
    TGXRemoteLabel::EEInit();
    TGXStringSend::EEInit();
    TGXButton::EEInit();
    TGXled::EEInit();
    TGXFileRec::EEInit();
    TGXPicture::EEInit();
    TGXSwitch::EEInit();
    TGXSpectrum::EEInit();
    TGXXYChart::EEInit();
    TGXTableRec::EEInit();
}

TGXElement* CreateInstrument(int kind, ElementContext& context) {
    switch (kind) {
    case kAnalogDisplay:
        return TGXAnalogDisp::CreateOnCanvas(context);
    case kNumericDisplay:
        return TGXNumericDisp::CreateOnCanvas(context);
    case kTimeChart:
        return TGXTimeChart::CreateOnCanvas(context);
    case kMultiTimeChart:
        return TGXMultiTimeChart::CreateOnCanvas(context);
    case kRemoteLabel:
        return TGXRemoteLabel::CreateOnCanvas(context);
    case kStringSend:
        return TGXStringSend::CreateOnCanvas(context);
    case kPushButton:
        return TGXButton::CreateOnCanvas(context);
    case kLed:
        return TGXled::CreateOnCanvas(context);
    case kFileRecorder:
        return TGXFileRec::CreateOnCanvas(context);
    case kPicture:
        return TGXPicture::CreateOnCanvas(context);
    case kSwitchBar:
        return TGXSwitch::CreateOnCanvas(context);
    case kSpectrum:
        return TGXSpectrum::CreateOnCanvas(context);
    case kXYChart:
        return TGXXYChart::CreateOnCanvas(context);
    case kTableRecorder:
        return TGXTableRec::CreateOnCanvas(context);
    default:
        // Unknown numbers create nothing, so a caller has to check the result before using it.
        return nullptr;
    }
}

} // namespace gaugix
