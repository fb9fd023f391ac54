#include "instrument_kinds.h"

#include "analog_display.h"
#include "file_recorder.h"
#include "led.h"
#include "numeric_display.h"
#include "remote_label.h"

namespace gaugix {

void RegisterInstrumentFileSets(TFileLoad& fileLoad, ElementContext& context) {
    // The order in which a project's sections are tried.
    TGXAnalogDisp::RegisterFileSet(fileLoad, context);
    TGXNumericDisp::RegisterFileSet(fileLoad, context);
    TGXRemoteLabel::RegisterFileSet(fileLoad, context);
    TGXled::RegisterFileSet(fileLoad, context);
    TGXFileRec::RegisterFileSet(fileLoad, context);
}

void InitInstrumentListings() {
    TGXAnalogDisp::EEInit();
    TGXNumericDisp::EEInit();
    TGXRemoteLabel::EEInit();
    TGXled::EEInit();
    TGXFileRec::EEInit();
}

TGXElement* CreateInstrument(int kind, ElementContext& context) {
    switch (kind) {
    case kAnalogDisplay:
        return TGXAnalogDisp::CreateOnCanvas(context);
    case kNumericDisplay:
        return TGXNumericDisp::CreateOnCanvas(context);
    case kRemoteLabel:
        return TGXRemoteLabel::CreateOnCanvas(context);
    case kLed:
        return TGXled::CreateOnCanvas(context);
    case kFileRecorder:
        return TGXFileRec::CreateOnCanvas(context);
    default:
        return nullptr;
    }
}

} // namespace gaugix
