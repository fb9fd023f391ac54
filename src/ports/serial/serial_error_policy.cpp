#include "serial_error_policy.h"

namespace gaugix {

SerialErrorAction ClassifySerialError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::WriteError:
        return SerialErrorAction::Ignore;
    // An unplugged adapter or the far side of a pty closing; on Linux the latter shows
    // up as a read error while the port still counts as open.
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::DeviceNotFoundError:
        return SerialErrorAction::DeviceLost;
    default:
        return SerialErrorAction::Report;
    }
}

} // namespace gaugix
