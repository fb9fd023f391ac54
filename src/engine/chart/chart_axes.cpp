/*
 * Keeps window width and value range in line with their ends, and pages the shown time extent
 * forward as recording runs.
 */
#include "chart_axes.h"

namespace gaugix {

void ChartAxes::SetScaleTMin(double m) {
    // With 0 to 20 configured, a start of 25 moves the end to 45, while a start of 5 narrows the
    // window to 15. The negated test also catches NaN.
    if (!(m < m_tMax))
        m_tMax = m + m_timeWindow;
    m_tMin = m;
    m_timeWindow = m_tMax - m_tMin;
    ResetExtent();
}

void ChartAxes::SetScaleTMax(double m) {
    if (!(m > m_tMin))
        m_tMin = m - m_timeWindow;
    m_tMax = m;
    m_timeWindow = m_tMax - m_tMin;
    ResetExtent();
}

void ChartAxes::SetScaleYMin(double m) {
    if (!(m < m_yMax))
        m_yMax = m + m_valueRange;
    m_yMin = m;
    m_valueRange = m_yMax - m_yMin;
}

void ChartAxes::SetScaleYMax(double m) {
    if (!(m > m_yMin))
        m_yMin = m - m_valueRange;
    m_yMax = m;
    m_valueRange = m_yMax - m_yMin;
}

bool ChartAxes::Scroll(double elapsed, bool zoomed) {
    if (zoomed) {
        // Counts from the end already owed: with the end at 20, a time of 45 adds 20 on this call
        // and 20 on the next.
        if (elapsed > m_xMax + m_pendingShift)
            m_pendingShift += m_timeWindow;
        return false;
    }
    bool moved = false;
    if (m_pendingShift > 0) {
        m_xMin += m_pendingShift;
        m_xMax += m_pendingShift;
        m_pendingShift = 0;
        moved = true;
    }
    if (elapsed > m_xMax) {
        m_xMin += m_timeWindow;
        m_xMax += m_timeWindow;
        moved = true;
    }
    return moved;
}

void ChartAxes::ResetExtent() {
    m_xMin = m_tMin;
    m_xMax = m_tMax;
    m_pendingShift = 0;
}

} // namespace gaugix
