/*
 * Shows the client at once if its settings file exists, otherwise only after a set-up that agrees.
 */
#include "library/application/scan_client.h"

#include "platform/files/disk.h"

namespace library {

void ScanClient::start(const host::Globals& globals) {
    const QString settingsFile = globals.absolute("OCX/server.ini");
    if (files::isFile(settingsFile) || HxIni(settingsFile)) {
        show();
    }
}

} // namespace library
