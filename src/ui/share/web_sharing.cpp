/*
 * Owns the running WebShare and tells the window about it. Start and Stop replace or drop it, the
 * timer compares the viewer count, and these steps emit Changed, from which the button's text and
 * the dialog are redrawn. The keys live in the program settings, so they outlast a share.
 */
#include "web_sharing.h"

#include "ui/main_form.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/connection_view.h"
#include "ui/program_settings.h"
#include "ui/share/web_share_dialog.h"
#include "ui/share/web_share_sources.h"

#include <QPushButton>

namespace gaugix {

WebSharing::WebSharing(TMainForm& form, AppContext& context)
    : QObject(&form), m_form(form), m_context(context) {
    m_watch.setInterval(WebShare::kTickMs);
    connect(&m_watch, &QTimer::timeout, this, &WebSharing::watch);
    // Values reach the browsers right after the window drew them. Either object may
    // go first when the window closes.
    if (form.Connection != nullptr)
        form.Connection->DisplayTicked = [sharing = QPointer<WebSharing>(this)] {
            if (sharing != nullptr && sharing->Running())
                sharing->m_share->FollowDisplayTick();
        };
    if (QPushButton* button = form.Tools != nullptr ? form.Tools->ButtonShare : nullptr) {
        connect(button, &QPushButton::clicked, this, &WebSharing::ShowDialog);
        // Changed must be emitted after m_share and m_viewers have their new values, because this
        // slot reads both.
        connect(this, &WebSharing::Changed, button, [this, button] {
            button->setText(ButtonText());
            button->setToolTip(Running()
                                   ? tr("Dashboard im Browser geteilt, %1 Zuschauer").arg(m_viewers)
                                   : QString());
        });
    }
}

WebSharing::~WebSharing() {
    Stop();
}

QString WebSharing::Start(WebOptions options) {
    // An earlier share is ended first, so if the new start fails nothing is shared any more.
    Stop();
    m_share = std::make_unique<WebShare>(WindowShareSources(m_form, m_context));
    const QString failure = StartSharing(*m_share, options);
    if (!failure.isEmpty()) {
        m_share.reset();
        emit Changed();
        return failure;
    }
    m_viewers = 0;
    m_watch.start();
    emit Changed();
    return {};
}

void WebSharing::Stop() {
    if (m_share == nullptr)
        return;
    m_watch.stop();
    m_share.reset();
    m_viewers = 0;
    emit Changed();
}

WebKeys WebSharing::Keys() const {
    ProgramSettings settings;
    return LoadWebKeys(settings);
}

void WebSharing::RenewViewerKey() {
    ProgramSettings settings;
    // The gaugix:: is needed, since the member of the same name hides the free function. A running
    // share is handed the new key below, without a restart.
    gaugix::RenewViewerKey(settings);
    if (m_share != nullptr)
        m_share->SetKeys(LoadWebKeys(settings));
    emit Changed();
}

void WebSharing::RenewControlKey() {
    ProgramSettings settings;
    gaugix::RenewControlKey(settings);
    if (m_share != nullptr)
        m_share->SetKeys(LoadWebKeys(settings));
    emit Changed();
}

QString WebSharing::ButtonText() const {
    if (!Running())
        return tr("Im Browser teilen…");
    return tr("Geteilt (%1)").arg(m_viewers);
}

void WebSharing::ShowDialog() {
    // One dialog is reused; the QPointer is null before the first call and after the dialog was
    // destroyed.
    if (m_dialog == nullptr)
        m_dialog = new WebShareDialog(*this, &m_form);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void WebSharing::watch() {
    const int viewers = Viewers();
    // Only a changed count emits, so the button and the dialog are not redrawn at each tick.
    if (viewers == m_viewers)
        return;
    m_viewers = viewers;
    emit Changed();
}

} // namespace gaugix
