#include "PakListerPool.h"

#include <QThread>

#include <algorithm>
#include <system_error>

namespace {

// Beyond this the workers mostly wait for each other in the C library's
// local time lock that libzip's date conversion takes.
constexpr int MostThreads = 4;
// Enough archives in flight that no worker waits for the consumer.
constexpr int AheadPerThread = 8;

} // namespace

PakListerPool::PakListerPool(QStringList paths, Work read, int threads, int ahead)
    : m_paths(std::move(paths)), m_work(std::move(read)) {
    if (threads <= 0)
        threads = std::clamp(QThread::idealThreadCount(), 1, MostThreads);
    if (ahead <= 0)
        ahead = threads * AheadPerThread;
    // The consumer sleeps for half the window at a time.
    m_batch = std::clamp<qsizetype>(ahead / 2, 1, ahead);
    m_slots.resize(static_cast<size_t>(ahead));
    const qsizetype workers = std::min<qsizetype>(threads, m_paths.size());
    m_workers.reserve(static_cast<size_t>(workers));
    for (qsizetype w = 0; w < workers; ++w) {
        // Fewer workers, or none, only read slower: the consumer reads what
        // no worker has begun.
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

PakListerPool::~PakListerPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_room.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void PakListerPool::read(qsizetype index, std::unique_lock<std::mutex>& lock) {
    Slot done;
    lock.unlock();
    // Kept for the archive's turn: a plain loop would have thrown only there,
    // and an exception must not end a worker thread.
    try {
        done.listing = m_work(m_paths.at(index));
    } catch (...) {
        done.failure = std::current_exception();
    }
    lock.lock();
    m_slots[static_cast<size_t>(index) % m_slots.size()] = std::move(done);
}

bool PakListerPool::readFrom(qsizetype first, qsizetype last) const {
    for (qsizetype i = first; i < last; ++i) {
        if (!m_slots[static_cast<size_t>(i) % m_slots.size()].filled())
            return false;
    }
    return true;
}

void PakListerPool::work() {
    const auto ahead = static_cast<qsizetype>(m_slots.size());
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_stop && m_taken < m_paths.size() && m_taken >= m_next + ahead) {
            ++m_idleWorkers;
            m_room.wait(lock);
            --m_idleWorkers;
        }
        if (m_stop || m_taken >= m_paths.size())
            return;
        read(m_taken++, lock);
        if (m_waitUntil >= 0 && readFrom(m_next, m_waitUntil)) {
            m_waitUntil = -1;
            m_ready.notify_one();
        }
    }
}

PakListerPool::Listing PakListerPool::next() {
    const auto ahead = static_cast<qsizetype>(m_slots.size());
    std::unique_lock lock(m_mutex);
    Slot& slot = m_slots[static_cast<size_t>(m_next) % m_slots.size()];
    // Rather than sleep, the consumer reads archives of the window itself
    // while its own is not read yet.
    while (!slot.filled() && m_taken < m_paths.size() && m_taken < m_next + ahead)
        read(m_taken++, lock);
    if (!slot.filled()) {
        // Workers waiting for room get it before the consumer sleeps, or
        // the batch it waits for might never be begun.
        if (m_idleWorkers > 0)
            m_room.notify_all();
        const qsizetype until = std::min(m_next + m_batch, m_paths.size());
        m_waitUntil = until;
        m_ready.wait(lock, [&] { return readFrom(m_next, until); });
        m_waitUntil = -1;
    }
    Slot taken = std::move(slot);
    slot = Slot();
    ++m_next;
    // Workers are woken when a batch's worth of room is free, not per slot.
    const qsizetype room = m_next + ahead - m_taken;
    if (m_idleWorkers > 0 && (room >= m_batch || m_next == m_paths.size()))
        m_room.notify_all();
    if (taken.failure)
        std::rethrow_exception(taken.failure);
    return std::move(*taken.listing);
}
