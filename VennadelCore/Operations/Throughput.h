#pragma once

#include <QList>

#include <chrono>
#include <optional>

// The byte rate of one running job over a sliding window of the last five seconds. A rate needs samples at least
// half a second apart; a byte count that goes backwards (a retried copy took its bytes back) starts over.
// A plain value, used on one thread.
class Throughput
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double window = 5.0;

    void record(qint64 bytes, Clock::time_point time);
    void reset() { m_samples.clear(); }
    std::optional<double> bytesPerSecond() const;
    std::optional<double> secondsLeft(qint64 remaining) const;

private:
    struct Sample
    {
        Clock::time_point time;
        qint64 bytes;
    };
    QList<Sample> m_samples;
};
