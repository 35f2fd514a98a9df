/*
 * Supplies what the caller of the main window left empty in its services, including the message
 * box used by default.
 */
#include "gui/window_services.h"

#include "desktop/banner_location.h"
#include "desktop/banner_opener.h"

namespace orvendal {

void showMessageBox(QWidget *parent, const Message &message)
{
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, parent);
    // Returns only once the box is closed; its own event loop runs meanwhile.
    box.exec();
}

MainWindowServices withDefaults(MainWindowServices services)
{
    if (!services.showMessage)
        services.showMessage = showMessageBox;
    if (!services.launchEditor)
        services.launchEditor = [](const QString &path, EditorEnded ended) {
            openBannerFile(path, editorCommandFor(path), std::move(ended));
        };
    if (!services.locale)
        services.locale = QLocale::system();
    // Path and folder come from the same place, so a folder set by the caller is replaced when its
    // path is empty and kept otherwise.
    if (services.bannerFilePath.isEmpty()) {
        const BannerPlace place = defaultBannerPlace();
        services.bannerFilePath = place.path;
        services.unwritableProgramFolder = place.unwritableProgramFolder;
    }
    return services;
}

}  // namespace orvendal
