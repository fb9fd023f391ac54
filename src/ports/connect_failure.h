// Why a port is not connected, in the words the status tooltip and the console page
// show the user: the port first, then the reason ("COM5: Schnittstelle belegt").
#pragma once

#include <QAbstractSocket>
#include <QSerialPort>
#include <QString>

#include <string>

namespace gaugix {

struct UdpSettings;

// The reasons are German texts marked with QT_TRANSLATE_NOOP in this context where
// they are written; PortReason gives one in the language the user chose.
inline constexpr const char* kPortReasonContext = "gaugix::PortReasons";
std::string PortReason(const char* german);

enum class SerialOpenFailure {
    Busy,             // another program (or another port of ours) has the line
    PermissionDenied, // the user may not open the device
    NotFound,         // no device under the name
    Settings,         // the line refused the chosen settings
    Other,
};

// What a failed open of the device at `path` means. Qt reports a busy line and a
// forbidden one alike as PermissionError; the file's access rights tell them apart.
SerialOpenFailure ClassifySerialOpenError(QSerialPort::SerialPortError error, const QString& path);

// The device path a port name opens: a full path as it is, a bare name under /dev.
QString SerialDevicePath(const QString& portName);

std::string SerialFailureText(const std::string& portName, SerialOpenFailure failure,
                              const QString& detail = {});
std::string SerialLostText(const std::string& portName);
// After a loss the name leads to a device that is not the lost one.
std::string SerialOtherDeviceText(const std::string& portName);

// A failed bind (or connect to the device) of a UDP port. `local` tells which side
// the error concerns: the computer's address and port, or the device's.
std::string UdpFailureText(const UdpSettings& settings, bool local,
                           QAbstractSocket::SocketError error, const QString& detail = {});
// Settings that are no address or no port number at all.
std::string UdpInvalidAddressText(const std::string& ip, const std::string& port);
std::string UdpInvalidPortText(const std::string& ip, const std::string& port);

// A TCP connection to a device that failed or ended by itself ("TCP host:port: ...").
std::string TcpFailureText(const std::string& host, const std::string& port,
                           QAbstractSocket::SocketError error, const QString& detail = {});
// The device did not answer within the connect timeout.
std::string TcpTimeoutText(const std::string& host, const std::string& port, int timeoutMs);
std::string TcpInvalidHostText(const std::string& host, const std::string& port);
std::string TcpInvalidPortText(const std::string& host, const std::string& port);

} // namespace gaugix
