// Until the session hands the window its messages: the English it still hands over, known again by whole text.
#pragma once

#include <QString>
#include <string>

namespace vg::ui {

// A fixed text of the session's (one without a number or a name in it) in the player's language; any other text,
// a lower layer's message the session has put into English included, as it is.
QString SessionText(const std::string& english);

}  // namespace vg::ui
