#pragma once

namespace platform {

// Installs the browser's services into platform::Services: files on the
// IndexedDB-backed data folder "/data", localStorage preferences, the
// browser's language and storage estimate, analytics on the console, the
// page's push token, the share sheet, new pages and the clipboard, and HTTP
// through fetch (platform::Http). The clock and the random source
// are the native ones (the browser's clock and crypto.getRandomValues).
void InstallWebServices();

}  // namespace platform
