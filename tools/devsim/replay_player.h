// Plays a recorded file back: each step's values go out as commands on the given
// channels, at the recorded times divided by the speed, or at a fixed rate when the
// file has no time stamps.
#pragma once

#include "recording.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class DeviceLink;

class ReplayPlayer : public QObject {
    Q_OBJECT

public:
    ReplayPlayer(DeviceLink& link, const Recording& recording, std::vector<int> channels,
                 double speed, double stepsPerSecond);

    void Start();
    // "#" channel "F" value ";", the value text as it was recorded.
    static QByteArray Command(int channel, const QString& value);

signals:
    void Finished();

private:
    // Seconds after the start at which the step is due.
    double dueAt(std::size_t step) const;
    void sendDue();

    DeviceLink& m_link;
    const Recording& m_recording;
    std::vector<int> m_channels;
    double m_speed;
    double m_stepsPerSecond;
    std::size_t m_next = 0;
    QElapsedTimer m_clock;
    QTimer m_tick;
};
