/*
 * Turns running byte totals and their times into a rate, taken between the oldest and newest
 * samples still in the window, and into the time left at that rate.
 */
#include "Operations/Throughput.h"

#include <algorithm>

void Throughput::record(qint64 bytes, Clock::time_point time)
{
    if (!m_samples.isEmpty() && bytes < m_samples.last().bytes)
        m_samples.clear();
    m_samples.append({ time, bytes });
    m_samples.removeIf(
        [time](const Sample &sample) { return std::chrono::duration<double>(time - sample.time).count() > window; });
}

std::optional<double> Throughput::bytesPerSecond() const
{
    if (m_samples.isEmpty())
        return std::nullopt;
    const Sample &first = m_samples.first();
    const Sample &last = m_samples.last();
    const double span = std::chrono::duration<double>(last.time - first.time).count();
    // A single sample has a span of 0 and stops here, before the division.
    if (span < 0.5)
        return std::nullopt;
    // Totals of 1000 at 0 s and 5000 at 2 s give 2000 bytes a second.
    return double(last.bytes - first.bytes) / span;
}

std::optional<double> Throughput::secondsLeft(qint64 remaining) const
{
    const std::optional<double> rate = bytesPerSecond();
    if (!rate || *rate <= 0)
        return std::nullopt;
    return double(std::max<qint64>(remaining, 0)) / *rate;
}
