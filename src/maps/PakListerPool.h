#pragma once

#include "PakMemory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads archives ahead of the one the search is at, in worker threads, and
// hands what each gave back strictly in the order of the archives. The
// archives are independent of each other, so their reading spreads over the
// cores; everything done with the results (records, boxes, progress) stays
// on the thread that calls next(). At most `ahead` archives are read or held
// at any time, however many there are.
class PakListerPool {
public:
    // What one archive gave.
    struct Listing {
        // Its identity for the archive memory, taken before it was read;
        // nothing without a memory or when the file cannot be opened.
        std::optional<PakMemory::Identity> identity;
        // Its map members as listed or remembered; nothing when the archive
        // could not be read.
        std::optional<QList<QByteArray>> members;
    };
    // Reads one archive. Runs in the workers, and in next() while that
    // would wait, several at once. What it throws comes out of next() in
    // that archive's turn.
    using Work = std::function<Listing(const QString& path)>;

    // threads and ahead of 0 or less take what suits this machine.
    PakListerPool(QStringList paths, Work read, int threads = 0, int ahead = 0);
    // Waits for the archives still being read; their results are dropped.
    ~PakListerPool();
    PakListerPool(const PakListerPool&) = delete;
    PakListerPool& operator=(const PakListerPool&) = delete;

    // Only the thread that calls next() may ask.
    bool atEnd() const { return m_next >= m_paths.size(); }
    // The next archive's listing, once it is read. Not past atEnd().
    // Throws what reading it threw; the archive is then passed.
    Listing next();

private:
    // An archive read, or the exception its reading threw.
    struct Slot {
        std::optional<Listing> listing;
        std::exception_ptr failure;
        bool filled() const { return listing || failure; }
    };
    // Reads archive `index` into its slot; called with the lock held, which
    // is let go while reading.
    void read(qsizetype index, std::unique_lock<std::mutex>& lock);
    // A worker: reads the next archive not yet taken while the window has
    // room, until none is left.
    void work();
    // Archives first..last-1 are all read. Called with the lock held.
    bool readFrom(qsizetype first, qsizetype last) const;

    const QStringList m_paths;
    const Work m_work;
    qsizetype m_batch = 1;
    std::mutex m_mutex;
    // Waking a thread costs far more than listing a small archive, so each
    // side sleeps only when it must and is woken only when it can go on for
    // a while: the consumer for a batch of archives, the workers for room.
    std::condition_variable m_ready;
    std::condition_variable m_room;
    qsizetype m_next = 0;       // the archive next() hands out next
    qsizetype m_taken = 0;      // archives begun, by a worker or by next()
    qsizetype m_waitUntil = -1; // the consumer sleeps until all before this are read
    int m_idleWorkers = 0;
    bool m_stop = false;
    // Ring of the archives in flight: archive i lives in slot i % size().
    std::vector<Slot> m_slots;
    std::vector<std::thread> m_workers;
};
