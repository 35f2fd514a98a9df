#include "banner_options.h"
#include "banner_run.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>

using namespace orvendal;

int main(int argc, char *argv[])
{
    // Always off-screen: the command must run where there is no display at all.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("orvendal-banner"));

    const BannerOptions options = ParseBannerOptions(QGuiApplication::arguments());
    switch (options.action) {
    case BannerOptions::Action::ShowHelp:
    case BannerOptions::Action::ShowVersion:
        std::fputs(options.text.toUtf8().constData(), stdout);
        return kExitSuccess;
    case BannerOptions::Action::Refuse:
        std::fprintf(stderr, "orvendal-banner: %s\n", options.text.toUtf8().constData());
        return kExitRefused;
    case BannerOptions::Action::Run:
        break;
    }
    return RunBannerCommand(options, stdout, stderr);
}
