// A stand-in editor for Windows: writes its last argument, as Windows split
// its command line, to the file its first names, in UTF-8; with --exit=N
// first it only ends with status N.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1].startsWith(u"--exit="))
        return arguments[1].mid(7).toInt();
    if (arguments.size() != 3)
        return 100 + int(arguments.size()); // the path split in two, or lost
    QFile received(arguments[1]);
    if (!received.open(QIODevice::WriteOnly))
        return 99;
    received.write(arguments[2].toUtf8());
    return 0;
}
