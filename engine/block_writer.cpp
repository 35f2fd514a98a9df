#include "block_writer.h"

#include <QIODevice>
#include <QThreadPool>

namespace orvendal {

namespace {

// One thread, so blocks go out in the order given, kept for the whole
// program: starting and joining one for every banner costs more than
// writing its last block.
QThreadPool &writerThread()
{
    struct WriterThread {
        QThreadPool pool;
        WriterThread()
        {
            pool.setMaxThreadCount(1);
            pool.setExpiryTimeout(-1);
        }
    };
    static WriterThread thread;
    return thread.pool;
}

}  // namespace

void runOnWriterThread(std::function<void()> work)
{
    writerThread().start(std::move(work));
}

BlockWriter::BlockWriter(QIODevice &device) : m_device(device) {}

BlockWriter::~BlockWriter()
{
    m_dropping.store(true, std::memory_order_relaxed);
    waitForQueued();
}

void BlockWriter::write(QByteArray block)
{
    if (failed() || block.isEmpty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        ++m_queued;
    }
    writerThread().start([this, block = std::move(block)] { writeQueued(block); });
}

void BlockWriter::finish(const QByteArray &last)
{
    waitForQueued();
    if (!failed() && !last.isEmpty())
        (void)writeNow(last);
}

void BlockWriter::waitForQueued()
{
    std::unique_lock lock(m_mutex);
    m_drained.wait(lock, [this] { return m_queued == 0; });
}

void BlockWriter::writeQueued(const QByteArray &block)
{
    if (!failed() && !m_dropping.load(std::memory_order_relaxed))
        (void)writeNow(block);
    // Told under the lock: once the count is 0 the writer may be gone.
    const std::lock_guard lock(m_mutex);
    --m_queued;
    m_drained.notify_all();
}

bool BlockWriter::writeNow(const QByteArray &block)
{
    // A full disk takes part of a block and then refuses the rest with its
    // reason; one write alone would see only the short count.
    const char *bytes = block.constData();
    qint64 left = block.size();
    while (left > 0) {
        const qint64 written = m_device.write(bytes, left);
        if (written <= 0) {
            m_reason = m_device.errorString();
            m_failed.store(true, std::memory_order_release);
            return false;
        }
        bytes += written;
        left -= written;
    }
    return true;
}

}  // namespace orvendal
