// The window's side of sharing the dashboard: starts and stops the WebShare (made
// only when switched on), keeps the keys of the program settings, and shows on the
// run page's "Im Browser teilen…" button that the dashboard is shared and how many
// browsers watch. The button opens the WebShareDialog.
#pragma once

#include "web/web_share.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace gaugix {

struct AppContext;
class TMainForm;
class WebShareDialog;

class WebSharing : public QObject {
    Q_OBJECT

public:
    WebSharing(TMainForm& form, AppContext& context);
    ~WebSharing() override;

    // Empty when sharing; otherwise why not (German).
    QString Start(WebOptions options);
    void Stop();
    bool Running() const { return m_share != nullptr && m_share->Running(); }
    // Null while not sharing.
    WebShare* Share() const { return m_share.get(); }
    int Viewers() const { return Running() ? m_share->Viewers() : 0; }
    // The keys of the program settings.
    WebKeys Keys() const;
    void RenewViewerKey();
    void RenewControlKey();

    // The button's text: "Im Browser teilen…" or "Geteilt (N)", N the viewers.
    QString ButtonText() const;
    void ShowDialog();

signals:
    // Started, stopped, a key renewed, or the number of viewers changed.
    void Changed();

private:
    void watch();

    TMainForm& m_form;
    AppContext& m_context;
    std::unique_ptr<WebShare> m_share;
    QPointer<WebShareDialog> m_dialog;
    QTimer m_watch; // the viewer count, while sharing
    int m_viewers = 0;
};

} // namespace gaugix
