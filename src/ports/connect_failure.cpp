/*
 * Builds the one-line messages that tell the user why a serial, UDP or TCP port is not connected.
 * Each message starts with the port's name, then a colon, then a German reason looked up in the
 * translations. Known error codes select a fixed reason; other codes get a general one, with Qt's
 * own detail in brackets if there is some. Serial errors are first classified with
 * ClassifySerialOpenError, because Qt's code alone does not settle the cause, and
 * SerialFailureText words the result. The functions keep no state between calls.
 */
#include "connect_failure.h"

#include "udp/udp_thread.h"

#include <QCoreApplication>

#include <cerrno>

#include <unistd.h>

namespace gaugix {

namespace {

// The lookup uses kPortReasonContext, so the context literal in the QT_TRANSLATE_NOOP marks must
// be the same string. A text without a translation comes back in German.
QString translated(const char* german) {
    return QCoreApplication::translate(kPortReasonContext, german);
}

// reason: a German text marked for translation.
std::string named(const std::string& name, const char* reason) {
    return name + ": " + PortReason(reason);
}

std::string udpName(const std::string& ip, const std::string& port) {
    return "UDP " + ip + ":" + port;
}

std::string tcpName(const std::string& host, const std::string& port) {
    return "TCP " + host + ":" + port;
}

} // namespace

std::string PortReason(const char* german) {
    return translated(german).toStdString();
}

// "ttyUSB0" becomes "/dev/ttyUSB0", while "/dev/ttyUSB0" stays as it is.
QString SerialDevicePath(const QString& portName) {
    return portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
}

// Needs the device path, not the bare port name: for a permission error the file itself is
// checked, and a bare name would be looked up in the working directory.
SerialOpenFailure ClassifySerialOpenError(QSerialPort::SerialPortError error, const QString& path) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return SerialOpenFailure::NotFound;
    case QSerialPort::PermissionError: {
        // Root may open anything, so for root a permission error is always a busy line.
        if (::access(path.toLocal8Bit().constData(), R_OK | W_OK) == 0)
            return SerialOpenFailure::Busy;
        // access has just failed, so errno tells why. ENOENT means the device file is gone, for
        // instance unplugged since the open was tried; other causes count as missing rights.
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

// The detail is used just for Other; the named failures have a complete text of their own and
// ignore it.
std::string SerialFailureText(const std::string& portName, SerialOpenFailure failure,
                              const QString& detail) {
    switch (failure) {
    case SerialOpenFailure::Busy:
        return named(portName, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Schnittstelle belegt"));
    // The advice about the dialout group applies to Linux, so the two platforms have separate
    // texts, and each needs its own translation.
    case SerialOpenFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        return named(portName,
                     QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                       "Zugriff verweigert (den Benutzer in die Gruppe dialout "
                                       "aufnehmen und neu anmelden)"));
#else
        return named(portName, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Zugriff verweigert"));
#endif
    case SerialOpenFailure::NotFound:
        return named(portName, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Gerät nicht gefunden"));
    case SerialOpenFailure::Settings:
        return named(portName, QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                                 "Einstellungen werden nicht unterstützt"));
    // Leaves the switch for the general text below. Without a default label, the compiler can warn
    // when a new enum value has no case here.
    case SerialOpenFailure::Other:
        break;
    }
    if (detail.isEmpty())
        return named(portName, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Öffnen fehlgeschlagen"));
    // The placeholder is filled after translation, so a translator may move %1 within the
    // sentence. The text stays a QString until then, which is why named, returning a finished
    // std::string, is not used here.
    return portName + ": " +
           translated(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Öffnen fehlgeschlagen (%1)"))
               .arg(detail)
               .toStdString();
}

std::string SerialLostText(const std::string& portName) {
    return named(portName,
                 QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbindung zum Gerät verloren"));
}

std::string SerialOtherDeviceText(const std::string& portName) {
    return named(portName,
                 QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                   "anderes Gerät unter diesem Namen, warte auf das verlorene"));
}

// With local set, the message names the computer's own address and port and a general failure
// reads as a failed bind; otherwise it names the device's side and a failed connect. The specific
// reasons in the switch are the same for both sides.
std::string UdpFailureText(const UdpSettings& settings, bool local,
                           QAbstractSocket::SocketError error, const QString& detail) {
    const std::string name = local ? udpName(settings.LocalIp, settings.LocalPort)
                                   : udpName(settings.ClientIp, settings.ClientPort);
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Port belegt"));
    case QAbstractSocket::SocketAddressNotAvailableError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                             "Adresse gehört nicht zu diesem Rechner"));
    case QAbstractSocket::SocketAccessError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Zugriff verweigert"));
    case QAbstractSocket::NetworkError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Netzwerk nicht erreichbar"));
    default:
        break;
    }
    if (detail.isEmpty())
        return named(name,
                     local ? QT_TRANSLATE_NOOP("gaugix::PortReasons", "Binden fehlgeschlagen")
                           : QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbinden fehlgeschlagen"));
    // Both variants are written out as whole marked literals, since the translation tools collect
    // literals and would miss a text put together at run time.
    return name + ": " +
           translated(
               local ? QT_TRANSLATE_NOOP("gaugix::PortReasons", "Binden fehlgeschlagen (%1)")
                     : QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbinden fehlgeschlagen (%1)"))
               .arg(detail)
               .toStdString();
}

std::string UdpInvalidAddressText(const std::string& ip, const std::string& port) {
    return named(udpName(ip, port),
                 QT_TRANSLATE_NOOP("gaugix::PortReasons", "keine gültige IP-Adresse"));
}

std::string UdpInvalidPortText(const std::string& ip, const std::string& port) {
    return named(udpName(ip, port),
                 QT_TRANSLATE_NOOP("gaugix::PortReasons", "keine gültige Portnummer"));
}

// Serves failed connects as well as connections that ended later, hence a reason for a close by
// the device beside those for a refused or unreachable host.
std::string TcpFailureText(const std::string& host, const std::string& port,
                           QAbstractSocket::SocketError error, const QString& detail) {
    const std::string name = tcpName(host, port);
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                             "Verbindung abgelehnt (kein Server an diesem Port)"));
    case QAbstractSocket::RemoteHostClosedError:
        // A reset reaches us as the same error as an orderly close.
        return named(name,
                     QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbindung vom Gerät beendet"));
    case QAbstractSocket::HostNotFoundError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Rechner nicht gefunden"));
    case QAbstractSocket::NetworkError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Netzwerk nicht erreichbar"));
    case QAbstractSocket::SocketAccessError:
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Zugriff verweigert"));
    default:
        break;
    }
    if (detail.isEmpty())
        return named(name, QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbindung fehlgeschlagen"));
    // For an error without a reason above, Qt's detail is the one hint at the cause, so it is
    // shown in brackets.
    return name + ": " +
           translated(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbindung fehlgeschlagen (%1)"))
               .arg(detail)
               .toStdString();
}

// 5000 gives "5 s", while 2500 leaves a remainder of 500 and gives "2500 ms", so no fraction is
// rounded away.
std::string TcpTimeoutText(const std::string& host, const std::string& port, int timeoutMs) {
    // Whole seconds where they are whole ("5 s"), milliseconds otherwise.
    const std::string time = timeoutMs % 1000 == 0 ? std::to_string(timeoutMs / 1000) + " s"
                                                   : std::to_string(timeoutMs) + " ms";
    return tcpName(host, port) + ": " +
           translated(QT_TRANSLATE_NOOP("gaugix::PortReasons", "keine Antwort nach %1"))
               .arg(QString::fromStdString(time))
               .toStdString();
}

std::string TcpInvalidHostText(const std::string& host, const std::string& port) {
    return named(tcpName(host, port), QT_TRANSLATE_NOOP("gaugix::PortReasons", "kein Rechnername"));
}

std::string TcpInvalidPortText(const std::string& host, const std::string& port) {
    return named(tcpName(host, port),
                 QT_TRANSLATE_NOOP("gaugix::PortReasons", "keine gültige Portnummer"));
}

} // namespace gaugix
