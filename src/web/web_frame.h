// What the GUI thread hands the web server at each tick: the canvas as drawn (only
// when someone watches), which instruments' rectangles changed, and the texts the
// routes answer with. QImage and QByteArray share their data between threads, so
// handing one over copies nothing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

namespace gaugix {

struct WebFrame {
    // Null when no viewer watched: the canvas is then left as it was.
    QImage Canvas;
    // The layout changed (size, instruments moved, came or went): every viewer gets
    // the whole canvas.
    bool Whole = false;
    // Otherwise the rectangles of the instruments that look different since the
    // last frame.
    QList<QRect> Changed;
    // {"project": ..., "connected": ...}, sent to each viewer when it changes.
    QByteArray State;
    // GET /api/channels and GET /metrics.
    QByteArray Channels;
    QByteArray Metrics;
    // The channels that changed since the last frame, for /api/stream; empty for none.
    QByteArray ChangedChannels;
};

// What a browser with the control key asked for: a click at a point of the canvas,
// and for a string send the text to put in its box first.
struct WebCommand {
    int X = 0;
    int Y = 0;
    bool HasText = false;
    QString Text;
};

} // namespace gaugix
