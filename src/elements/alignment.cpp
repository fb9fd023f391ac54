/*
 * Lines instruments up along one axis so that they share an edge, a centre, a size or equal gaps.
 * Align reads the rectangle of the first element and applies it to each later one through the
 * Checked setters. The two spreading modes branch off to distribute, which sorts by starting edge
 * and so does not care which element came first. No state is kept between calls; the caption table
 * pairs each mode with the menu text that the edit panel shows.
 */
#include "alignment.h"

#include "gx_element.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace gaugix {

// The texts are only marked for translation here; the edit panel looks them up with tr(), so the
// context has to stay "gaugix::TEditPanel" to match. An entry left out would still compile and
// give a zeroed one: Left with a null caption.
const std::array<AlignmentEntry, 10> kAlignmentEntries = {{
    {Alignment::Left, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Links")},
    {Alignment::Right, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Rechts")},
    {Alignment::Top, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Oben")},
    {Alignment::Bottom, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Unten")},
    {Alignment::CentreHorizontally,
     QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Horizontal zentriert")},
    {Alignment::CentreVertically, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Vertikal zentriert")},
    {Alignment::SameWidth, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Gleiche Breite")},
    {Alignment::SameHeight, QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Gleiche Höhe")},
    {Alignment::DistributeHorizontally,
     QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Horizontal verteilen")},
    {Alignment::DistributeVertically,
     QT_TRANSLATE_NOOP("gaugix::TEditPanel", "Vertikal verteilen")},
}};

namespace {

// One axis of an instrument: left and width, or top and height.
struct Span {
    int Start;
    int Length;
};

Span span(const TGXElement& element, bool horizontal) {
    return horizontal ? Span{element.x(), element.width()} : Span{element.y(), element.height()};
}

void moveTo(TGXElement& element, bool horizontal, int start) {
    if (horizontal)
        element.SetLeftChecked(start);
    else
        element.SetTopChecked(start);
}

// Takes the vector by value, because sorting must not disturb the caller's marking order.
void distribute(std::vector<TGXElement*> elements, bool horizontal) {
    if (elements.size() < 3)
        return;
    // Stable: instruments on the same edge keep the order they were marked in.
    std::stable_sort(elements.begin(), elements.end(), [horizontal](auto* a, auto* b) {
        return span(*a, horizontal).Start < span(*b, horizontal).Start;
    });
    const Span first = span(*elements.front(), horizontal);
    const Span last = span(*elements.back(), horizontal);
    // Summed in 64 bits, so many large lengths cannot overflow.
    int64_t lengths = 0;
    for (const TGXElement* element : elements)
        lengths += span(*element, horizontal).Length;
    // Overlapping instruments make the gaps negative; they are spread the same way.
    const int64_t free = int64_t{last.Start} + last.Length - first.Start - lengths;
    const auto gaps = static_cast<int64_t>(elements.size() - 1);
    // Three instruments 20 wide at 0, 30 and 101 leave 121 - 0 - 60 = 61 free for 2 gaps: gap 30,
    // rest 1. The middle one goes to 0 + 20 + 30 + 1 = 51, and the next start comes out as 51 + 20
    // + 30 = 101, where the last one already is.
    const int64_t gap = free / gaps;
    int64_t rest = free % gaps; // same sign as free
    int64_t start = first.Start;
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        start += span(*elements[i], horizontal).Length + gap;
        if (rest != 0) {
            // Division truncates towards zero, so -5 over 2 gaps gives gap -2 and rest -1, and the
            // first gap becomes -3.
            const int64_t pixel = rest > 0 ? 1 : -1;
            start += pixel;
            rest -= pixel;
        }
        if (i + 2 < elements.size()) // the last one is where it was
            moveTo(*elements[i + 1], horizontal, static_cast<int>(start));
    }
}

} // namespace

int MinimumForAlignment(Alignment how) {
    return how == Alignment::DistributeHorizontally || how == Alignment::DistributeVertically ? 3
                                                                                              : 2;
}

void Align(const std::vector<TGXElement*>& elements, Alignment how) {
    if (elements.size() < 2)
        return;
    if (how == Alignment::DistributeHorizontally || how == Alignment::DistributeVertically) {
        distribute(elements, how == Alignment::DistributeHorizontally);
        return;
    }
    const TGXElement& reference = *elements.front();
    const QRect to = reference.geometry();
    for (std::size_t i = 1; i < elements.size(); ++i) {
        TGXElement& element = *elements[i];
        // Positions follow from the size the instrument has, which its kind decided.
        switch (how) {
        case Alignment::Left:
            element.SetLeftChecked(to.x());
            break;
        case Alignment::Right:
            // A reference at 100, 50 wide, puts an instrument 30 wide at 120.
            element.SetLeftChecked(to.x() + to.width() - element.width());
            break;
        case Alignment::Top:
            element.SetTopChecked(to.y());
            break;
        case Alignment::Bottom:
            element.SetTopChecked(to.y() + to.height() - element.height());
            break;
        case Alignment::CentreHorizontally:
            // An odd difference is halved towards zero: against a reference at 100, 50 wide, an
            // instrument 35 wide lands at 107 and one 65 wide at 93.
            element.SetLeftChecked(to.x() + (to.width() - element.width()) / 2);
            break;
        case Alignment::CentreVertically:
            element.SetTopChecked(to.y() + (to.height() - element.height()) / 2);
            break;
        case Alignment::SameWidth:
            element.SetWidthChecked(to.width());
            break;
        case Alignment::SameHeight:
            element.SetHeightChecked(to.height());
            break;
        // The spreading modes have returned before the loop.
        default:
            break;
        }
    }
}

} // namespace gaugix
