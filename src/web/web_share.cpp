#include "web_share.h"

#include "canvas_tiles.h"
#include "elements/element_list.h"
#include "elements/gx_element.h"
#include "instruments/inputs/push_button.h"
#include "instruments/inputs/string_send.h"
#include "instruments/inputs/switch_bar.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"
#include "web_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <atomic>
#include <future>
#include <memory>

// The page's files are compiled into this static library; Qt finds them only once
// they are registered.
static void registerPageResources() {
    Q_INIT_RESOURCE(web_page);
}

namespace gaugix {

namespace {

bool isInput(TGXElement* element) {
    return dynamic_cast<TGXButton*>(element) != nullptr ||
           dynamic_cast<TGXSwitch*>(element) != nullptr ||
           dynamic_cast<TGXStringSend*>(element) != nullptr;
}

// The deepest widget under `point` (in `widget`'s coordinates) that would show
// with the window: a headless run never shows its window, so childAt finds nothing.
QWidget* deepestAt(QWidget* widget, QPoint& point) {
    const QObjectList& children = widget->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (child == nullptr || child->isWindow() || !child->isVisibleTo(widget) ||
            !child->geometry().contains(point))
            continue;
        point -= child->pos();
        return deepestAt(child, point);
    }
    return widget;
}

void click(QWidget* target, QPoint at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

WebShare::WebShare(const WebShareSources& sources, QObject* parent)
    : QObject(parent), m_sources(sources) {
    registerPageResources();
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.setInterval(kTickMs); // no display tick came: the share ticks alone
        Tick();
    });
}

WebShare::~WebShare() {
    Stop();
}

QString WebShare::Start(const WebOptions& options) {
    Stop();
    m_options = options;
    m_thread.setObjectName(QStringLiteral("gaugix-web"));
    m_thread.start();
    m_anchor = new QObject;
    m_anchor->moveToThread(&m_thread);
    std::promise<QString> listening;
    std::future<QString> result = listening.get_future();
    WebServer* server = nullptr;
    // The server and the WebSocket server inside it must be made in their thread.
    QMetaObject::invokeMethod(m_anchor, [this, &server, &listening] {
        server = new WebServer(m_options, m_anchor);
        QPointer<WebShare> share(this);
        std::shared_ptr<std::atomic<int>> waiting = m_waitingCommands;
        server->OnCommand = [share, waiting](const WebCommand& command) {
            // Clicks faster than the GUI thread takes them are dropped, so a browser
            // can never fill its event queue.
            if (waiting->load() >= kMaxWaitingCommands)
                return;
            ++*waiting;
            QMetaObject::invokeMethod(
                share.data(),
                [share, command, waiting] {
                    --*waiting;
                    if (share == nullptr)
                        return;
                    if (share->CommandArrived)
                        share->CommandArrived(command);
                    share->Apply(command);
                },
                Qt::QueuedConnection);
        };
        listening.set_value(server->Listen());
    });
    const QString failure = result.get();
    if (!failure.isEmpty()) {
        m_server = server;
        Stop();
        return failure;
    }
    m_server = server;
    m_port = server->Port();
    m_lastCanvas = QImage();
    m_labels = PageLabels();
    m_timer.start();
    Tick();
    return {};
}

void WebShare::Stop() {
    m_timer.stop();
    if (m_anchor == nullptr)
        return;
    QObject* anchor = m_anchor;
    // The server goes in its own thread, which then ends.
    QMetaObject::invokeMethod(anchor, [anchor] {
        delete anchor;
        QThread::currentThread()->quit();
    });
    m_thread.wait();
    m_anchor = nullptr;
    m_server = nullptr;
    m_port = 0;
}

int WebShare::Viewers() const {
    return m_server != nullptr ? m_server->PageViewers.load() : 0;
}

void WebShare::SetKeys(const WebKeys& keys) {
    m_options.Keys = keys;
    if (m_server == nullptr)
        return;
    WebServer* server = m_server;
    QMetaObject::invokeMethod(m_anchor, [server, keys] { server->SetKeys(keys); });
}

QJsonObject WebShare::PageLabels() {
    return {
        {QStringLiteral("language"), tr("de", "the page's language code (HTML lang)")},
        {QStringLiteral("devicesOn"), tr("Geräte verbunden")},
        {QStringLiteral("devicesOff"), tr("Geräte nicht verbunden")},
        {QStringLiteral("view"), tr("Nur Ansicht")},
        {QStringLiteral("control"), tr("Bedienen erlaubt")},
        {QStringLiteral("lost"), tr("Verbindung zu Gaugix verloren. Neuer Versuch läuft …")},
        {QStringLiteral("askText"), tr("Text senden:")},
    };
}

QList<QRect> WebShare::layout() const {
    QList<QRect> rects;
    for (TGXElement* element : m_sources.Elements->Elements)
        if (element->parentWidget() == m_sources.Canvas && element->isVisibleTo(m_sources.Canvas))
            rects << element->geometry();
    return rects;
}

QByteArray WebShare::stateJson() const {
    QJsonArray texts; // where the page asks for a text before the click
    for (TGXElement* element : m_sources.Elements->Elements)
        if (dynamic_cast<TGXStringSend*>(element) != nullptr &&
            element->parentWidget() == m_sources.Canvas)
            texts.append(
                QJsonArray{element->x(), element->y(), element->width(), element->height()});
    const QJsonObject state{
        {QStringLiteral("project"),
         m_sources.ProjectName ? m_sources.ProjectName() : QStringLiteral("Gaugix")},
        {QStringLiteral("connected"), m_sources.Terminal->Connected.load()},
        {QStringLiteral("texts"), texts},
        {QStringLiteral("labels"), m_labels},
    };
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

void WebShare::Tick() {
    if (m_server == nullptr)
        return;
    QElapsedTimer spent;
    spent.start();
    WebFrame frame;
    m_report.Take(*m_sources.Terminal, QDateTime::currentDateTimeUtc());
    frame.Channels = m_report.Json();
    frame.ChangedChannels = m_report.ChangedJson();
    const bool connected = m_sources.Terminal->Connected.load();
    frame.Metrics = m_report.Metrics(*m_sources.Ports, connected, Viewers());
    frame.State = stateJson();
    if (Viewers() > 0 && m_sources.Canvas != nullptr) {
        QWidget* canvas = m_sources.Canvas;
        // Opaque, as the window shows it: three bytes a pixel for the encoder.
        QImage image(canvas->size(), QImage::Format_RGB32);
        image.fill(canvas->palette().color(canvas->backgroundRole()));
        {
            // The run page's picture: the instruments, bottom first, without what
            // editing lays over them (edit panel, marking frames, handles).
            QPainter painter(&image);
            canvas->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            for (TGXElement* element : m_sources.Elements->Elements)
                if (element->parentWidget() == canvas && element->isVisibleTo(canvas))
                    element->render(&painter, element->pos(), QRegion(),
                                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        const QList<QRect> rects = layout();
        frame.Whole =
            m_lastCanvas.isNull() || rects != m_lastLayout || image.size() != m_lastCanvas.size();
        if (!frame.Whole)
            frame.Changed = ChangedRects(m_lastCanvas, image, rects);
        m_lastLayout = rects;
        m_lastCanvas = image;
        frame.Canvas = image;
    } else {
        m_lastCanvas = QImage(); // the next viewer starts with a whole canvas
    }
    WebServer* server = m_server;
    QMetaObject::invokeMethod(m_anchor, [server, frame] { server->Publish(frame); });
    m_lastTickNs = spent.nsecsElapsed();
}

void WebShare::FollowDisplayTick() {
    if (m_server == nullptr)
        return;
    Tick();
    // Half a tick longer than the display timer's, so a late display tick does
    // not meet an own tick just before it.
    m_timer.start(kTickMs * 3 / 2);
}

void WebShare::Apply(const WebCommand& command) {
    QWidget* canvas = m_sources.Canvas;
    if (canvas == nullptr || (m_sources.Editing && m_sources.Editing()))
        return;
    const QPoint point(command.X, command.Y);
    const auto& elements = m_sources.Elements->Elements;
    // The topmost instrument there, as a click in the window would find it.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        TGXElement* element = *it;
        if (element->parentWidget() != canvas || !element->isVisibleTo(canvas) ||
            !element->geometry().contains(point))
            continue;
        if (!isInput(element))
            return;
        if (auto* send = dynamic_cast<TGXStringSend*>(element);
            send != nullptr && command.HasText) {
            send->EditBox()->setText(command.Text);
            send->Send();
            return;
        }
        QPoint local = point - element->pos();
        QWidget* target = deepestAt(element, local);
        click(target, local);
        return;
    }
}

} // namespace gaugix
