/*
 * Slides a bar across its host on a timer and then removes both bar and animation. The host is the
 * parent of both, so either may be destroyed early, which is why the bar is held by a guarded
 * pointer.
 */
#include "send_anim.h"

#include "shape_widget.h"

namespace gaugix {

uint32_t TAnim::KindColor(AnimKind kind) {
    switch (kind) {
    case AnimSent:
        return 0x008000;
    case AnimNotConnected:
        return 0x00FFFF;
    case AnimFailed:
        return 0x0000FF;
    }
    return 0x008000;
}

TAnim* TAnim::Start(QWidget* host, AnimKind kind, int height, int hostWidth) {
    return new TAnim(host, kind, height, hostWidth);
}

TAnim::TAnim(QWidget* host, AnimKind kind, int height, int hostWidth) : QObject(host) {
    m_bar = new ShapeWidget(host, KindColor(kind));
    // Six steps of 13 pixels take the left edge from 80 to 2 pixels before the host's right edge.
    m_bar->setGeometry(hostWidth - 80, 0, kBarWidth, height);
    m_bar->show();
    m_bar->raise();
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &TAnim::Tick);
    m_timer.start();
}

TAnim::~TAnim() {
    // The host may already be tearing its children down.
    delete m_bar.data();
}

void TAnim::Tick() {
    if (m_finished)
        return;
    if (m_bar)
        m_bar->move(m_bar->x() + kStepWidth, m_bar->y());
    ++m_step;
    if (m_step >= kSteps) {
        // deleteLater acts only once the event loop runs, so the flag stops a further Tick until
        // then.
        m_finished = true;
        m_timer.stop();
        delete m_bar.data();
        deleteLater();
    }
}

} // namespace gaugix
