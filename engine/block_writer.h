#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QIODevice;

namespace orvendal {

// Writes blocks to a device, in the order given, on a thread of the
// program's kept for this, so the caller goes on making the next block
// meanwhile. A block is written whole or fails with the device's reason;
// after the first failure the blocks still queued are dropped.
class BlockWriter {
public:
    explicit BlockWriter(QIODevice &device);
    // Drops what is still queued and waits for the block under way; the
    // device must outlive the writer.
    ~BlockWriter();

    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    void write(QByteArray block);
    // Waits until every block given is written, or dropped after a failure,
    // then writes `last` on the caller's thread: by then the writer is
    // usually idle, and waking it for the last block would only add a wait.
    void finish(const QByteArray &last);

    // Whether a write has failed so far, and why: safe to ask at any time.
    bool failed() const { return m_failed.load(std::memory_order_acquire); }
    QString failure() const { return failed() ? m_reason : QString(); }

private:
    void writeQueued(const QByteArray &block);
    bool writeNow(const QByteArray &block);
    void waitForQueued();

    QIODevice &m_device;
    std::mutex m_mutex;
    std::condition_variable m_drained;
    int m_queued = 0; // under m_mutex
    std::atomic<bool> m_dropping{false};
    std::atomic<bool> m_failed{false};
    QString m_reason; // set once, before m_failed
};

// Runs `work` on the writers' thread, after the blocks queued there: for
// what the caller need not wait for, such as letting go of a replaced file.
void runOnWriterThread(std::function<void()> work);

}  // namespace orvendal
