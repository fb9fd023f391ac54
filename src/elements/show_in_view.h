// Showing a widget posts a repaint request (QEvent::UpdateLater) for it and for
// every widget inside it, and before its next paint Qt compares each widget that
// asked with all its siblings. A canvas of thousands of instruments (or the edit
// panel with their overlays) shown in a window already on screen would so take
// quadratic time to paint once. ShowInView shows a widget and passes on at once only
// the requests of widgets on the canvas that reach into its visible part: the others
// would be clipped to nothing, and scrolling or resizing paints them when they come
// into view.
#pragma once

class QWidget;

namespace gaugix {

// Shows `shown`: `canvas` itself, a widget on it, or one holding it.
void ShowInView(QWidget& shown, QWidget& canvas);

} // namespace gaugix
