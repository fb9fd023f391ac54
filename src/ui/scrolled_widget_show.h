// Showing a widget posts a repaint request (QEvent::UpdateLater) for it and for
// every widget inside it, and before its next paint Qt compares each widget that
// asked with all its siblings. A canvas of thousands of instruments shown in a
// window already on screen would so take quadratic time to paint once.
// ShowScrolledWidget shows the widget of a scroll box and passes on at once only the
// requests of widgets reaching into the visible part: the others would be clipped to
// nothing, and scrolling or resizing paints them when they come into view.
#pragma once

class QScrollArea;

namespace gaugix {

// Shows the (hidden) widget of `scrollBox`.
void ShowScrolledWidget(QScrollArea& scrollBox);

} // namespace gaugix
