// The game's translation and Qt's own for one locale, installed in the application.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

namespace vg::ui {

// Where the game's .qm files are: beside the program in the build tree, else where an installation keeps them
// (found from the program's own folder, as the pack is), else where the configured prefix puts them.
QString GameTranslationsFolder();

class Translations {
public:
    explicit Translations(QString gameFolder = GameTranslationsFolder());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Replaces the translations installed before with those for `locale`: the game's from its folder, Qt's
    // (qtbase, the buttons of its dialogs) from Qt's translations folder. A language without a translation
    // of the game stays English throughout, Qt's buttons included, so that the two never mix. The game's file
    // is loaded only when its bytes are the ones the build made (BuiltTranslations); another stays unloaded,
    // and Refusal says so.
    void Load(const QLocale& locale);
    bool GameTranslated() const { return game_ != nullptr; }

    // Why the last Load left the game English although a file of its translation was there; empty otherwise.
    const QString& Refusal() const { return refusal_; }

private:
    void Remove();

    QString gameFolder_;
    QString refusal_;
    QByteArray gameBytes_;  // what game_ reads from, checked: a translator loaded from memory keeps no copy
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace vg::ui
