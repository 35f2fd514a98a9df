// The limits and defaults as CMake read them out of the headers for the
// manual pages, the completion and the metainfo, against the values the
// compiler sees: a definition CMake misreads (a second one, an expression it
// takes otherwise) would have the texts state what the programs do not do.
#include "stated_constants.h"

#include <QStringList>
#include <QTest>

namespace {

QString spelled(int value)
{
    return QString::number(value);
}

template <std::size_t N>
QString spelled(const int (&values)[N])
{
    QStringList numbers;
    for (int value : values)
        numbers.append(QString::number(value));
    return numbers.join(u' ');
}

QString spelled(const QString &value)
{
    return value;
}

}  // namespace

class TestStatedConstants : public QObject {
    Q_OBJECT

private slots:
    void readAsCompiled_data();
    void readAsCompiled();
};

void TestStatedConstants::readAsCompiled_data()
{
    QTest::addColumn<QString>("compiled");
    QTest::addColumn<QString>("read");
    statedConstants([](const char *name, const auto &compiled, const char *read) {
        QTest::newRow(name) << spelled(compiled) << QString::fromUtf8(read);
    });
}

void TestStatedConstants::readAsCompiled()
{
    QFETCH(QString, compiled);
    QFETCH(QString, read);
    QCOMPARE(read, compiled);
}

QTEST_GUILESS_MAIN(TestStatedConstants)
#include "tst_stated_constants.moc"
