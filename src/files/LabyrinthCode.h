// The labyrinth code: a .lbr file's bytes in base64url without padding, as links and the clipboard carry it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "files/LabyrinthText.h"
#include "texts/Message.h"

namespace vg {

std::string EncodeLabyrinthCode(std::string_view bytes);

// The bytes a code stands for, or why it cannot be read. A whole link is taken too: its code follows "lbr=" in
// the part after '#' ("…/?level=01#lbr=CODE"). Blanks and line ends round the text, as a copy often brings, are
// left out.
std::variant<std::string, Message> DecodeLabyrinthCode(std::string_view codeOrLink);

// The labyrinth a code (or a link) holds, read as a file's text is; why not, as the game shows it, when it cannot be
// decoded or its bytes are no labyrinth file.
std::variant<LabyrinthFile, Message> ReadLabyrinthCode(std::string_view codeOrLink);

}  // namespace vg
