/*
 * Joins the window's objects to the web server's interface and builds the links.
 * WindowShareSources gives WebShare pointers and functions into the form and the context,
 * StartSharing adds the stored keys and starts it, and the link functions read the options of the
 * share they are given.
 */
#include "web_share_sources.h"

#include "elements/edit_panel.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/run_sheet.h"
#include "ui/program_settings.h"

#include <QFileInfo>

namespace gaugix {

WebShareSources WindowShareSources(TMainForm& form, AppContext& context) {
    WebShareSources sources;
    sources.Canvas = form.RunSheet != nullptr ? form.RunSheet->Canvas() : nullptr;
    sources.Elements = &context.Elements;
    sources.Terminal = &context.Terminal;
    sources.Ports = &context.Ports;
    const TFileLoad* files = &context.FileLoad;
    // The name is looked up at each call, so a project opened later is seen; the function holds a
    // pointer into the context, which must outlive it.
    sources.ProjectName = [files] {
        return files->FileName.empty()
                   ? QStringLiteral("Gaugix")
                   : QFileInfo(QString::fromStdString(files->FileName)).fileName();
    };
    const ElementContext* element = &context.Element;
    sources.Editing = [element] {
        return element->EditPanel != nullptr && element->EditPanel->EditMode();
    };
    return sources;
}

QString StartSharing(WebShare& share, WebOptions options) {
    ProgramSettings settings;
    options.Keys = LoadWebKeys(settings);
    return share.Start(options);
}

namespace {

QString baseUrl(const WebShare& share) {
    return WebBaseUrl(share.Options().Address, share.Port(),
                      !share.Options().CertificateFile.isEmpty());
}

QString link(const WebShare& share, const QByteArray& key) {
    return baseUrl(share) + QStringLiteral("?key=") + QString::fromLatin1(key);
}

} // namespace

QString ViewerLink(const WebShare& share) {
    if (!share.Options().ViewerKeyRequired())
        return baseUrl(share);
    return link(share, share.Options().Keys.Viewer);
}

// The key is added even when viewers need none.
QString ControlLink(const WebShare& share) {
    return link(share, share.Options().Keys.Control);
}

} // namespace gaugix
