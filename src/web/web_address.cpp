/*
 * Turns the text of a sharing address into the address and port of a WebOptions, and an address
 * and port back into a URL. ParseWebAddress stores its two results only after the last check, so a
 * failure leaves the options as they were.
 */
#include "web_address.h"

#include <QCoreApplication>

namespace gaugix {

QString ParseWebAddress(const QString& text, WebOptions& options) {
    QString host;
    QString portText = text;
    // The last colon splits off the port: "[::1]:8080" gives "::1" and "8080". Without a colon the
    // whole text is the port and the address stays 127.0.0.1.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        host = text.left(colon);
        portText = text.mid(colon + 1);
        if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
            host = host.mid(1, host.size() - 2);
    }
    bool ok = false;
    const uint port = portText.toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        return QCoreApplication::translate("gaugix::WebAddress",
                                           "\"%1\" ist keine Portnummer (1 bis 65535).")
            .arg(portText);
    QHostAddress address(QHostAddress::LocalHost);
    if (colon >= 0) {
        if (host == QLatin1String("localhost"))
            host = QStringLiteral("127.0.0.1");
        // QHostAddress also takes "10.1" for 10.0.0.1; a typo should not bind elsewhere.
        const bool shortIpv4 =
            !host.contains(QLatin1Char(':')) && host.count(QLatin1Char('.')) != 3;
        if (shortIpv4 || !address.setAddress(host))
            return QCoreApplication::translate("gaugix::WebAddress", "\"%1\" ist keine IP-Adresse.")
                .arg(host);
    }
    options.Address = address;
    options.Port = static_cast<quint16>(port);
    return {};
}

bool IsLoopbackOnly(const QHostAddress& address) {
    return address.isLoopback();
}

QString WebBaseUrl(const QHostAddress& address, quint16 port, bool tls) {
    QString host = address.toString();
    // An IPv6 address has colons of its own; only the brackets keep them apart from the one before
    // the port.
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("%1://%2:%3/")
        .arg(tls ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(port);
}

} // namespace gaugix
