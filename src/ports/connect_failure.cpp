#include "connect_failure.h"

#include "udp/udp_thread.h"

#include <cerrno>

#include <unistd.h>

namespace gaugix {

namespace {

std::string named(const std::string& name, const char* reason) {
    return name + ": " + reason;
}

std::string udpName(const std::string& ip, const std::string& port) {
    return "UDP " + ip + ":" + port;
}

std::string tcpName(const std::string& host, const std::string& port) {
    return "TCP " + host + ":" + port;
}

} // namespace

QString SerialDevicePath(const QString& portName) {
    return portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
}

SerialOpenFailure ClassifySerialOpenError(QSerialPort::SerialPortError error, const QString& path) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return SerialOpenFailure::NotFound;
    case QSerialPort::PermissionError: {
        // Root may open anything, so for root a permission error is always a busy line.
        if (::access(path.toLocal8Bit().constData(), R_OK | W_OK) == 0)
            return SerialOpenFailure::Busy;
        return errno == ENOENT ? SerialOpenFailure::NotFound : SerialOpenFailure::PermissionDenied;
    }
    case QSerialPort::OpenError: // this very port object is open already
        return SerialOpenFailure::Busy;
    case QSerialPort::UnsupportedOperationError:
        return SerialOpenFailure::Settings;
    default:
        return SerialOpenFailure::Other;
    }
}

std::string SerialFailureText(const std::string& portName, SerialOpenFailure failure,
                              const QString& detail) {
    switch (failure) {
    case SerialOpenFailure::Busy:
        return named(portName, "Schnittstelle belegt");
    case SerialOpenFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        return named(portName,
                     "Zugriff verweigert (den Benutzer in die Gruppe dialout aufnehmen und "
                     "neu anmelden)");
#else
        return named(portName, "Zugriff verweigert");
#endif
    case SerialOpenFailure::NotFound:
        return named(portName, "Gerät nicht gefunden");
    case SerialOpenFailure::Settings:
        return named(portName, "Einstellungen werden nicht unterstützt");
    case SerialOpenFailure::Other:
        break;
    }
    if (detail.isEmpty())
        return named(portName, "Öffnen fehlgeschlagen");
    return portName + ": Öffnen fehlgeschlagen (" + detail.toStdString() + ")";
}

std::string SerialLostText(const std::string& portName) {
    return named(portName, "Verbindung zum Gerät verloren");
}

std::string SerialOtherDeviceText(const std::string& portName) {
    return named(portName, "anderes Gerät unter diesem Namen, warte auf das verlorene");
}

std::string UdpFailureText(const UdpSettings& settings, bool local,
                           QAbstractSocket::SocketError error, const QString& detail) {
    const std::string name = local ? udpName(settings.LocalIp, settings.LocalPort)
                                   : udpName(settings.ClientIp, settings.ClientPort);
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        return named(name, "Port belegt");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return named(name, "Adresse gehört nicht zu diesem Rechner");
    case QAbstractSocket::SocketAccessError:
        return named(name, "Zugriff verweigert");
    case QAbstractSocket::NetworkError:
        return named(name, "Netzwerk nicht erreichbar");
    default:
        break;
    }
    if (detail.isEmpty())
        return named(name, local ? "Binden fehlgeschlagen" : "Verbinden fehlgeschlagen");
    return name + (local ? ": Binden fehlgeschlagen (" : ": Verbinden fehlgeschlagen (") +
           detail.toStdString() + ")";
}

std::string UdpInvalidAddressText(const std::string& ip, const std::string& port) {
    return named(udpName(ip, port), "keine gültige IP-Adresse");
}

std::string UdpInvalidPortText(const std::string& ip, const std::string& port) {
    return named(udpName(ip, port), "keine gültige Portnummer");
}

std::string TcpFailureText(const std::string& host, const std::string& port,
                           QAbstractSocket::SocketError error, const QString& detail) {
    const std::string name = tcpName(host, port);
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return named(name, "Verbindung abgelehnt (kein Server an diesem Port)");
    case QAbstractSocket::RemoteHostClosedError:
        // A reset reaches us as the same error as an orderly close.
        return named(name, "Verbindung vom Gerät beendet");
    case QAbstractSocket::HostNotFoundError:
        return named(name, "Rechner nicht gefunden");
    case QAbstractSocket::NetworkError:
        return named(name, "Netzwerk nicht erreichbar");
    case QAbstractSocket::SocketAccessError:
        return named(name, "Zugriff verweigert");
    default:
        break;
    }
    if (detail.isEmpty())
        return named(name, "Verbindung fehlgeschlagen");
    return name + ": Verbindung fehlgeschlagen (" + detail.toStdString() + ")";
}

std::string TcpTimeoutText(const std::string& host, const std::string& port, int timeoutMs) {
    // Whole seconds where they are whole ("5 s"), milliseconds otherwise.
    const std::string time = timeoutMs % 1000 == 0 ? std::to_string(timeoutMs / 1000) + " s"
                                                   : std::to_string(timeoutMs) + " ms";
    return tcpName(host, port) + ": keine Antwort nach " + time;
}

std::string TcpInvalidHostText(const std::string& host, const std::string& port) {
    return named(tcpName(host, port), "kein Rechnername");
}

std::string TcpInvalidPortText(const std::string& host, const std::string& port) {
    return named(tcpName(host, port), "keine gültige Portnummer");
}

} // namespace gaugix
