// Places on the keyboard are xkb key codes (the evdev code plus 8), the same on every layout: the row Q to P is
// 24 to 33, A to L is 38 to 46, Z to M is 52 to 58.
#include "commands/LatinKeys.h"

#include <array>

namespace vg::ui {

namespace {

struct KeyRow {
    quint32 firstCode;
    const char* letters;
};
constexpr std::array<KeyRow, 3> LetterRows{{{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};

bool IsLatinLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

std::optional<Qt::Key> LetterAtPlace(quint32 code) {
    for (const KeyRow& row : LetterRows) {
        const quint32 length = static_cast<quint32>(std::char_traits<char>::length(row.letters));
        if (code >= row.firstCode && code < row.firstCode + length) {
            return static_cast<Qt::Key>(Qt::Key_A + (row.letters[code - row.firstCode] - 'A'));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Qt::Key> LatinKeyOf(const QKeyEvent& event) {
    if (IsLatinLetter(event.key())) return std::nullopt;
    // A Latin symbol: its capital is the key's code ('w' is 0x77, Qt::Key_W 0x57).
    const quint32 symbol = event.nativeVirtualKey();
    if (symbol >= 'a' && symbol <= 'z') return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(symbol - 'a'));
    if (IsLatinLetter(static_cast<int>(symbol))) return static_cast<Qt::Key>(symbol);
    return LetterAtPlace(event.nativeScanCode());
}

}  // namespace vg::ui
