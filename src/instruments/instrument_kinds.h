// Start-up registration of the instrument kinds that exist so far, in the order
// their sections are tried when a project is read.
#pragma once

namespace gaugix {

class TFileLoad;
struct ElementContext;
class TGXElement;

// The file sets of every instrument kind, after the port kinds' sets.
void RegisterInstrumentFileSets(TFileLoad& fileLoad, ElementContext& context);
// The property listings of every instrument kind (the property form must exist).
void InitInstrumentListings();
// A new, visible instrument of the kind on the canvas; nullptr for a kind that
// does not exist yet.
TGXElement* CreateInstrument(int kind, ElementContext& context);

} // namespace gaugix
