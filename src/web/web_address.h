// Where and how the dashboard is shared: the address and port to listen on and the
// limits every connection meets. `--web [ADDRESS:]PORT` fills the first two.
#pragma once

#include "web_keys.h"

#include <QHostAddress>
#include <QString>

#include <cstdint>

namespace gaugix {

struct WebOptions {
    // Loopback unless asked: nothing is reachable from another machine by default.
    QHostAddress Address{QHostAddress::LocalHost};
    quint16 Port = 0; // 0: any free port (tests)
    int MaxViewers = 32;
    // Open TCP connections, viewers included; one more is closed at once.
    int MaxConnections = 96;
    // What one request may bring, headers and body together.
    qint64 MaxRequestBytes = 16 * 1024;
    // A connection that completes no request in this time is closed.
    int IdleMs = 10'000;
    // What may wait unsent for one viewer before it skips ticks.
    qint64 MaxQueuedBytes = 2 * 1024 * 1024;
    // Ask for the viewer key on loopback too: behind a reverse proxy on this
    // machine every browser comes from 127.0.0.1.
    bool ViewerKeyAlways = false;
    // HTTPS and WSS with the user's certificate and private key (PEM files); both
    // empty for plain HTTP.
    QString CertificateFile;
    QString PrivateKeyFile;
    WebKeys Keys;

    bool ViewerKeyRequired() const { return ViewerKeyAlways || !Address.isLoopback(); }
};

// Reads "PORT", "ADDRESS:PORT" or "[IPV6]:PORT" into `options`. On failure the
// German reason, and `options` unchanged.
QString ParseWebAddress(const QString& text, WebOptions& options);
// Loopback addresses need no viewer key: only this machine reaches them.
bool IsLoopbackOnly(const QHostAddress& address);
// "http://ADDRESS:PORT/" (https with `tls`) as a browser would type it.
QString WebBaseUrl(const QHostAddress& address, quint16 port, bool tls = false);

} // namespace gaugix
