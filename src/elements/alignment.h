// "Ausrichten": lines several instruments up with the first one marked, gives them
// its width or height, or spreads them with equal gaps. Sizes go through each
// kind's size setters, so a kind that adapts or refuses a size keeps its rules and
// positions are taken from the sizes the instruments really have afterwards.
#pragma once

#include <array>
#include <vector>

namespace gaugix {

class TGXElement;

enum class Alignment {
    Left,
    Right,
    Top,
    Bottom,
    CentreHorizontally, // the same horizontal centre (centres on one vertical line)
    CentreVertically,   // the same vertical centre
    SameWidth,
    SameHeight,
    DistributeHorizontally,
    DistributeVertically,
};

struct AlignmentEntry {
    Alignment How;
    const char* Caption; // the menu text, UTF-8
};

// The menu's entries in their order.
extern const std::array<AlignmentEntry, 10> kAlignmentEntries;

// The fewest instruments an alignment changes anything for: the reference and one
// more; spreading needs one between the outer two.
int MinimumForAlignment(Alignment how);

// Aligns `elements`; the first is the reference and stays as it is. Spreading keeps
// the outermost two (by left or top edge) and makes every gap between neighbours
// equal, the first gaps taking one pixel more where the space does not divide.
void Align(const std::vector<TGXElement*>& elements, Alignment how);

} // namespace gaugix
