#include "com_thread.h"

#include "connect_failure.h"
#include "receive_handler.h"
#include "serial_error_policy.h"

namespace gaugix {

namespace {

bool toParity(char letter, QSerialPort::Parity& parity) {
    switch (letter) {
    case 'N':
        parity = QSerialPort::NoParity;
        return true;
    case 'E':
        parity = QSerialPort::EvenParity;
        return true;
    case 'O':
        parity = QSerialPort::OddParity;
        return true;
    case 'M':
        parity = QSerialPort::MarkParity;
        return true;
    case 'S':
        parity = QSerialPort::SpaceParity;
        return true;
    default:
        return false;
    }
}

bool toStopBits(int32_t code, QSerialPort::StopBits& stopBits) {
    switch (code) {
    case 0:
        stopBits = QSerialPort::OneStop;
        return true;
    case 1:
        stopBits = QSerialPort::OneAndHalfStop;
        return true;
    case 2:
        stopBits = QSerialPort::TwoStop;
        return true;
    default:
        return false;
    }
}

} // namespace

TComThread::TComThread(const ComSettings& settings, const ComThreadLinks& links)
    : m_settings(settings), m_links(links) {}

bool TComThread::Open() {
    m_serial = new QSerialPort(this);
    // A name without a path is looked up in /dev; a full path (a pty) is taken as it is.
    const QString name = QString::fromStdString(m_settings.PortName);
    m_serial->setPortName(name);
    if (!m_serial->open(QIODevice::ReadWrite))
        m_openFailure = SerialFailureText(
            m_settings.PortName, ClassifySerialOpenError(m_serial->error(), SerialDevicePath(name)),
            m_serial->errorString());
    else if (!configure())
        m_openFailure = SerialFailureText(m_settings.PortName, SerialOpenFailure::Settings);
    else
        m_openFailure.clear();
    if (!m_openFailure.empty()) {
        delete m_serial;
        m_serial = nullptr;
        return false;
    }
    m_serial->clearError();
    connect(m_serial, &QSerialPort::errorOccurred, this, &TComThread::handleError);
    return true;
}

bool TComThread::configure() {
    QSerialPort::Parity parity{};
    QSerialPort::StopBits stopBits{};
    if (!toParity(m_settings.Parity, parity) || !toStopBits(m_settings.StopBits, stopBits))
        return false;
    if (m_settings.DataBits < 5 || m_settings.DataBits > 8 || m_settings.BaudRate <= 0)
        return false;
    // Settings the line cannot take (a pty refuses 7 data bits or parity) fail the
    // connect rather than leave the line running with other settings than chosen.
    return m_serial->setBaudRate(m_settings.BaudRate) &&
           m_serial->setDataBits(static_cast<QSerialPort::DataBits>(m_settings.DataBits)) &&
           m_serial->setParity(parity) && m_serial->setStopBits(stopBits) &&
           m_serial->setFlowControl(QSerialPort::NoFlowControl);
}

void TComThread::StartReading() {
    if (m_serial == nullptr)
        return;
    connect(m_serial, &QSerialPort::readyRead, this, &TComThread::readAvailable);
    // Bytes that came between opening and now wait in the port's buffer.
    readAvailable();
}

void TComThread::readAvailable() {
    if (m_serial == nullptr || m_stopping || m_lost)
        return;
    for (;;) {
        const qint64 n = m_serial->read(m_buffer, sizeof m_buffer);
        if (n <= 0)
            break;
        m_errorBurst.DataArrived();
        ReceiveHandler handler(*m_links.Terminal,
                               m_links.IsTerminalPort->load() ? m_links.Echo : nullptr);
        m_framer.Feed(std::string_view(m_buffer, static_cast<std::size_t>(n)), handler);
    }
}

void TComThread::Write(const QByteArray& bytes) {
    if (m_serial == nullptr || m_stopping || m_lost || !m_serial->isOpen())
        return;
    m_serial->write(bytes); // write errors are ignored
}

void TComThread::handleError(QSerialPort::SerialPortError error) {
    switch (ClassifySerialError(error)) {
    case SerialErrorAction::Ignore:
        return;
    case SerialErrorAction::DeviceLost:
        markLost();
        return;
    case SerialErrorAction::Report:
        break;
    }
    if (m_stopping || m_lost || !m_errorBurst.StartsNewBurst(static_cast<int>(error)))
        return;
    emit ErrorMessage(QStringLiteral("LastError:") + QString::number(static_cast<int>(error)));
}

void TComThread::markLost() {
    if (m_lost)
        return;
    m_lost = true;
    m_links.Lost->store(true);
    LoopWake::Program().Raise(); // the connected loop ends the connection
    // A gone device keeps reporting errors as fast as the event loop turns until the
    // line is closed. Close right after this handler returns: closing inside it
    // would delete the port's notifier while it is still delivering.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_serial != nullptr)
                m_serial->close();
        },
        Qt::QueuedConnection);
}

void TComThread::Close() {
    m_stopping = true;
    m_framer.Reset();
    if (m_serial == nullptr)
        return;
    if (m_serial->isOpen()) {
        m_serial->flush(); // hand what was sent last to the line before closing
        m_serial->close();
    }
    delete m_serial;
    m_serial = nullptr;
}

} // namespace gaugix
