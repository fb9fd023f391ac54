#include "instrument_kinds.h"

#include "file_recorder.h"
#include "numeric_display.h"
#include "push_button.h"
#include "remote_label.h"
#include "string_send.h"
#include "switch_bar.h"

namespace gaugix {

void RegisterInstrumentFileSets(TFileLoad& fileLoad, ElementContext& context) {
    // Order of the file: "GXANALOGDISP" comes first once it exists.
    TGXNumericDisp::RegisterFileSet(fileLoad, context);
    TGXRemoteLabel::RegisterFileSet(fileLoad, context);
    TGXStringSend::RegisterFileSet(fileLoad, context);
    TGXButton::RegisterFileSet(fileLoad, context);
    TGXFileRec::RegisterFileSet(fileLoad, context);
    TGXSwitch::RegisterFileSet(fileLoad, context);
}

void InitInstrumentListings() {
    TGXNumericDisp::EEInit();
    TGXRemoteLabel::EEInit();
    TGXStringSend::EEInit();
    TGXButton::EEInit();
    TGXFileRec::EEInit();
    TGXSwitch::EEInit();
}

TGXElement* CreateInstrument(int kind, ElementContext& context) {
    switch (kind) {
    case kNumericDisplay:
        return TGXNumericDisp::CreateOnCanvas(context);
    case kRemoteLabel:
        return TGXRemoteLabel::CreateOnCanvas(context);
    case kStringSend:
        return TGXStringSend::CreateOnCanvas(context);
    case kPushButton:
        return TGXButton::CreateOnCanvas(context);
    case kFileRecorder:
        return TGXFileRec::CreateOnCanvas(context);
    case kSwitchBar:
        return TGXSwitch::CreateOnCanvas(context);
    default:
        return nullptr;
    }
}

} // namespace gaugix
