#include "block_writer.h"

#include <QIODevice>
#include <QTest>

#include <atomic>

using namespace orvendal;

namespace {

// Takes bytes up to a limit, part of a write if need be, then refuses the
// next write with a full disk's reason, as a file on a full disk does.
class LimitedDevice final : public QIODevice {
public:
    explicit LimitedDevice(qsizetype limit) : m_limit(limit) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    QByteArray written;
    std::atomic<int> writesAfterRefusal{0};

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_refused) {
            ++writesAfterRefusal;
            return -1;
        }
        const qint64 room = m_limit - written.size();
        if (room == 0) {
            m_refused = true;
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = std::min(room, size);
        written.append(data, taken);
        return taken;
    }

private:
    qsizetype m_limit;
    bool m_refused = false;
};

}  // namespace

class TestBlockWriter : public QObject {
    Q_OBJECT

private slots:
    void writesEveryBlockInOrder_data();
    void writesEveryBlockInOrder();
};

void TestBlockWriter::writesEveryBlockInOrder_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<bool>("fails");

    // Block k is "k;" repeated k + 1 times; the last block goes through finish.
    QTest::newRow("all of them") << 300 << qsizetype(1 << 30) << false;
    QTest::newRow("one block") << 1 << qsizetype(1 << 30) << false;
    QTest::newRow("the disk full in a block") << 300 << qsizetype(5000) << true;
    // Blocks of 2, 4 and 6 bytes.
    QTest::newRow("the disk full in the last block") << 3 << qsizetype(2 + 4 + 2) << true;
    QTest::newRow("the disk full before the last block") << 3 << qsizetype(2 + 4) << true;
}

void TestBlockWriter::writesEveryBlockInOrder()
{
    QFETCH(int, blocks);
    QFETCH(qsizetype, limit);
    QFETCH(bool, fails);

    QByteArray all;
    LimitedDevice device(limit);
    {
        BlockWriter writer(device);
        for (int k = 0; k < blocks; ++k) {
            const QByteArray block = (QByteArray::number(k) + ';').repeated(k + 1);
            all += block;
            if (k + 1 < blocks)
                writer.write(block);
            else
                writer.finish(block);
        }
        QCOMPARE(writer.failed(), fails);
        QCOMPARE(writer.failure(), fails ? QStringLiteral("No space left on device") : QString());
    }
    // Whole up to the failure, and nothing tried after it.
    QCOMPARE(device.written, all.left(limit));
    QCOMPARE(device.writesAfterRefusal.load(), 0);
}

QTEST_GUILESS_MAIN(TestBlockWriter)
#include "tst_block_writer.moc"
