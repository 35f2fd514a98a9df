/*
 * Completes the services handed to the window: what the caller set is kept, and each gap gets its
 * default.
 */
#include "window_services.h"

#include "banner_file.h"
#include "banner_viewer.h"

namespace orvendal {

void ShowMessageBox(QWidget *parent, const Message &message)
{
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, parent);
    // Blocks until the box is dismissed, so the caller's next step waits for the user.
    box.exec();
}

Form1Services WithDefaults(Form1Services services)
{
    if (!services.showMessage)
        services.showMessage = ShowMessageBox;
    if (!services.launchEditor)
        services.launchEditor = ShowBannerFile;
    if (services.bannerFilePath.isEmpty())
        services.bannerFilePath = DefaultBannerFilePath();
    return services;
}

}  // namespace orvendal
