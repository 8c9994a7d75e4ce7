#pragma once
// Qt's own texts (OK, Cancel, Yes, No, the file and print dialogs) in
// Chinese, as the rest of the window speaks.

// Loads Qt's Chinese translations (Debian's qt6-translations-l10n) into the
// application; false where they are not installed, and Qt stays English.
// Needs the QApplication; call it once, before the first window.
bool 安装Qt中文译文();
