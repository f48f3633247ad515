#pragma once

#include <QLocale>
#include <QString>

// The game in the player's language: its own translation, embedded in the
// program, and Qt's for the standard dialogs.
namespace Languages {

// Where the translations live inside the program.
constexpr const char* kResourceFolder = ":/i18n";

// Loads the game's translation for `locale` (its preferred languages in
// order) together with Qt's own in the same language, replacing whatever an
// earlier call loaded. The C locale, English and any language the game has
// no translation for load nothing: the game's own texts then stand, and Qt's
// dialogs stay in English with them rather than mixing two languages on one
// screen. Returns the language loaded ("it"), or an empty text.
QString install(const QLocale& locale);

// The language install() last loaded, or an empty text: the guide follows it.
QString current();

} // namespace Languages
