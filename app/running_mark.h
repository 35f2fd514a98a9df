#pragma once

namespace orvendal {

// Marks this process as a running Orvendal for as long as it runs. On
// Windows a named mutex, which the setup and the uninstaller look for:
// they refuse to replace or remove the programs while one of them runs. On
// Unix, where a package manager replaces a running program's files without
// harm, nothing.
void markRunning();

}  // namespace orvendal
