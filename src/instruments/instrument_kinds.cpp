#include "instrument_kinds.h"

#include "analog_display.h"
#include "file_recorder.h"
#include "multi_time_chart.h"
#include "led.h"
#include "numeric_display.h"
#include "picture_display.h"
#include "remote_label.h"
#include "time_chart.h"

namespace gaugix {

void RegisterInstrumentFileSets(TFileLoad& fileLoad, ElementContext& context) {
    // The order in which a project's sections are tried.
    TGXAnalogDisp::RegisterFileSet(fileLoad, context);
    TGXNumericDisp::RegisterFileSet(fileLoad, context);
    TGXTimeChart::RegisterFileSet(fileLoad, context);
    TGXMultiTimeChart::RegisterFileSet(fileLoad, context);
    TGXRemoteLabel::RegisterFileSet(fileLoad, context);
    TGXled::RegisterFileSet(fileLoad, context);
    TGXFileRec::RegisterFileSet(fileLoad, context);
    TGXPicture::RegisterFileSet(fileLoad, context);
}

void InitInstrumentListings() {
    TGXAnalogDisp::EEInit();
    TGXNumericDisp::EEInit();
    TGXTimeChart::EEInit();
    TGXMultiTimeChart::EEInit();
    TGXRemoteLabel::EEInit();
    TGXled::EEInit();
    TGXFileRec::EEInit();
    TGXPicture::EEInit();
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
    case kLed:
        return TGXled::CreateOnCanvas(context);
    case kFileRecorder:
        return TGXFileRec::CreateOnCanvas(context);
    case kPicture:
        return TGXPicture::CreateOnCanvas(context);
    default:
        return nullptr;
    }
}

} // namespace gaugix
