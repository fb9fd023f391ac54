// Short feedback after a send or a manual entry: a small coloured bar near the right
// edge of a control slides to the right in six 25 ms steps and disappears. The
// indicator frees itself; several may run on one control at once.
#pragma once

#include "shape_widget.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace gaugix {

enum AnimKind : int {
    AnimSent = 1,         // green: sent, or decoded and forwarded
    AnimNotConnected = 2, // yellow: nothing sent, not connected
    AnimFailed = 3,       // red: invalid source, or not forwarded
};

class TAnim : public QObject {
public:
    static constexpr int kInterval = 25; // ms
    static constexpr int kSteps = 6;
    static constexpr int kBarWidth = 40;
    static constexpr int kStepWidth = kBarWidth / 3; // 13

    // Starts an indicator on the host; it is owned by the host and deletes itself.
    static TAnim* Start(QWidget* host, AnimKind kind, int height, int hostWidth);

    // $00BBGGRR colour of a kind.
    static uint32_t KindColor(AnimKind kind);

    ShapeWidget* Bar() const { return m_bar; }
    int Step() const { return m_step; }
    // One step; the timer calls it, tests may too.
    void Tick();

    ~TAnim() override;

private:
    TAnim(QWidget* host, AnimKind kind, int height, int hostWidth);

    QPointer<ShapeWidget> m_bar;
    QTimer m_timer;
    int m_step = 0;
    bool m_finished = false;
};

} // namespace gaugix
