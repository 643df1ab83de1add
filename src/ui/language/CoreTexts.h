// The texts of the game's core in the player's language. The core is plain C++ and says them in English (the
// original game's few Russian texts in Russian); the window translates them as they reach it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "texts/Message.h"

namespace vg::ui {

// A message, question, caption, note or status text of the core's, translated where the catalogue knows it (whole,
// or as a pattern with numbers and file names in it); any other text is shown as it is.
QString CoreText(const std::string& text);
// A message of the core's, by its English.
QString CoreText(const Message& message);

// The editor's verdict: its comma-separated parts ("no hero, 2 exits") each translated as CoreText does.
QString CoreFeedback(const std::string& verdict);
QString CoreFeedback(const Message& verdict);

// A labyrinth's rating as the player reads it, "4.5 Medium": the number in the player's locale, the band's name
// translated.
QString RatingShown(int tenths, const std::string& bandName);

// The game's name, as the window's title and the boxes' caption have it.
QString GameTitle();

// Every text the catalogue knows, as the core would say it: each place filled with an example (a number, a file
// name, a reason), so that a test can see each one translated.
QStringList CoreTextExamples();

}  // namespace vg::ui
