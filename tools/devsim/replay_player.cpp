/*
 * A 1 ms timer polls an elapsed clock and writes out the steps that have come due. Due times count
 * from the start, so late ticks do not add up. After a stall, overdue steps go out together, in
 * order.
 */
#include "replay_player.h"

#include "device_link.h"

// The link and recording are held by reference and must outlive the player.
ReplayPlayer::ReplayPlayer(DeviceLink& link, const Recording& recording, std::vector<int> channels,
                           double speed, double stepsPerSecond)
    : m_link(link), m_recording(recording), m_channels(std::move(channels)), m_speed(speed),
      m_stepsPerSecond(stepsPerSecond) {
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &ReplayPlayer::sendDue);
}

void ReplayPlayer::Start() {
    m_clock.start();
    m_tick.start(1);
    QTimer::singleShot(0, this, &ReplayPlayer::sendDue);
}

QByteArray ReplayPlayer::Command(int channel, const QString& value) {
    return "#" + QByteArray::number(channel) + "F" + value.toLatin1() + ";";
}

double ReplayPlayer::dueAt(std::size_t step) const {
    const auto& steps = m_recording.Steps();
    if (m_recording.HasTimes())
        return (steps[step].Seconds - steps.front().Seconds) / m_speed;
    // Step 5 at 10 steps per second and speed 2 is due at 5 / 20 = 0.25 s.
    return static_cast<double>(step) / (m_stepsPerSecond * m_speed);
}

void ReplayPlayer::sendDue() {
    const auto& steps = m_recording.Steps();
    const double now = static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
    // One write per command, so each is its own datagram as the device sent it.
    while (m_next < steps.size() && dueAt(m_next) <= now) {
        const RecordedStep& step = steps[m_next];
        // Value i goes to m_channels[i], so a step must not have more values than there are
        // channels.
        for (qsizetype i = 0; i < step.Values.size(); ++i)
            m_link.Write(Command(m_channels[static_cast<std::size_t>(i)], step.Values[i]));
        ++m_next;
    }
    // The isActive check keeps a sendDue call still queued after the stop from emitting Finished
    // again.
    if (m_next >= steps.size() && m_tick.isActive()) {
        m_tick.stop();
        emit Finished();
    }
}
