#pragma once

#include "Tools/SearchResult.h"

#include <QList>

#include <mutex>

// Hands the hits of one search from its worker thread to the window. Every search has a buffer of its own, so a
// hit that a stopped search still finds after its stop lands in a buffer that nobody reads any more.
class ResultBuffer
{
public:
    // Worker side: one hit, under a short lock.
    void append(const SearchResult &result)
    {
        std::lock_guard lock(m_mutex);
        m_pending.append(result);
    }
    // Main side: every hit not yet taken, in the order found.
    QList<SearchResult> take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_pending, {});
    }

private:
    std::mutex m_mutex;
    QList<SearchResult> m_pending;
};
