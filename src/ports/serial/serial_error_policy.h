// What a serial port's thread does with an error the line reports.
#pragma once

#include <QSerialPort>

namespace gaugix {

enum class SerialErrorAction {
    Ignore,     // no error, a time-out, or a failed write (writes are not checked)
    DeviceLost, // the device is gone: close the line, report the port lost, no message
    Report,     // tell the user "LastError:" and the code
};

SerialErrorAction ClassifySerialError(QSerialPort::SerialPortError error);

// A failing line repeats its error as fast as it is asked, so the user hears of an
// error once per burst: a burst ends when data flows again or another error comes.
class ErrorBurst {
public:
    // True when this error starts a new burst and is worth a message.
    bool StartsNewBurst(int code) {
        if (code == m_last)
            return false;
        m_last = code;
        return true;
    }
    void DataArrived() { m_last = 0; }

private:
    int m_last = 0;
};

} // namespace gaugix
