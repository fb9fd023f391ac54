// Start-up registration of the instrument kinds that exist so far, in the order
// their sections are tried when a project is read.
#pragma once

#include <cstddef>

namespace gaugix {

// The most instruments a project file may hold. Qt paints overlapping sibling
// widgets recursively, one stack frame each, so some 27,000 instruments on one spot
// overflow the 8 MB main-thread stack; 10,000 leave room for deeper frames (debug
// and sanitizer builds) and are far more than a dashboard shows.
constexpr std::size_t kMaxInstruments = 10000;

class TFileLoad;
struct ElementContext;
class TGXElement;

// The file sets of every instrument kind, after the port kinds' sets; a file with
// more than kMaxInstruments of their sections is refused.
void RegisterInstrumentFileSets(TFileLoad& fileLoad, ElementContext& context);
// The property listings of every instrument kind (the property form must exist).
void InitInstrumentListings();
// A new, visible instrument of the kind on the canvas; nullptr for a kind that
// does not exist yet.
TGXElement* CreateInstrument(int kind, ElementContext& context);

} // namespace gaugix
