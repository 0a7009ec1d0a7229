#pragma once

class QLocale;

// Loads Qt's own translation for the locale (the texts of standard buttons such as Yes, No and
// Cancel in message boxes); false when none is installed.
bool InstallQtTranslation(const QLocale &locale);
