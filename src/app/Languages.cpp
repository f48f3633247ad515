#include "app/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace Languages {

namespace {
struct Loaded {
    QPointer<QTranslator> game;
    QPointer<QTranslator> qt;
    QString language;
};

Loaded& loaded()
{
    static Loaded state;
    return state;
}

void drop(QPointer<QTranslator>& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
} // namespace

QString install(const QLocale& locale)
{
    Loaded& state = loaded();
    drop(state.game);
    drop(state.qt);
    state.language.clear();
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return {};

    auto* game = new QTranslator(QCoreApplication::instance());
    // Tries each of the locale's languages in turn ("it-IT", then "it" ...).
    if (!game->load(locale, QStringLiteral("tessolina"), QStringLiteral("_"),
                    QString::fromLatin1(kResourceFolder)) ||
        game->isEmpty()) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    state.game = game;
    state.language = game->language().section(QLatin1Char('_'), 0, 0);

    // Qt's own, for the buttons and the file dialog; a system without them
    // still has the game's texts.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(game->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        state.qt = qt;
    } else {
        delete qt;
    }
    return state.language;
}

QString current()
{
    return loaded().language;
}

} // namespace Languages
