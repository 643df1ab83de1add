// Base64url by hand: six bits a character, the last group of two or three characters standing for one or two
// bytes, so that a length of one more than a multiple of four can stand for nothing.
#include "files/LabyrinthCode.h"

#include <array>
#include <cstdint>
#include <utility>

namespace vg {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view LinkKey = "lbr=";
constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view LinkScheme = "://";
constexpr int NotACharacter = -1;

constexpr std::array<int, 256> SextetTable() {
    std::array<int, 256> table{};
    table.fill(NotACharacter);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> Sextets = SextetTable();

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The code a link carries after "#", among other parts joined by '&'; the text itself when it is no link, and
// nothing from a link without one.
std::string_view CodeOf(std::string_view text) {
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos)
        return text.find(LinkScheme) == std::string_view::npos ? text : std::string_view{};
    std::string_view fragment = text.substr(hash + 1);
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        if (part.substr(0, LinkKey.size()) == LinkKey) return part.substr(LinkKey.size());
        if (end == std::string_view::npos) break;
        fragment.remove_prefix(end + 1);
    }
    return {};
}

// The whole character that starts at a byte, its UTF-8 continuation bytes with it, so that it shows as typed.
std::string CharacterAt(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return std::string(text.substr(start, end - start));
}

}  // namespace

std::string EncodeLabyrinthCode(std::string_view bytes) {
    std::string code;
    code.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        bitCount += 8;
        while (bitCount >= 6) {
            bitCount -= 6;
            code += Alphabet[(bits >> bitCount) & 63];
        }
    }
    if (bitCount > 0) code += Alphabet[(bits << (6 - bitCount)) & 63];
    return code;
}

std::variant<std::string, Message> DecodeLabyrinthCode(std::string_view codeOrLink) {
    const std::string_view code = CodeOf(Trimmed(codeOrLink));
    if (code.empty()) return Say(MessageId::CodeMissing);
    std::string bytes;
    bytes.reserve(code.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const int sextet = Sextets[static_cast<unsigned char>(code[i])];
        // Every character before this one was in the alphabet, one byte each, so its place is its byte's.
        if (sextet == NotACharacter)
            return Say(MessageId::CodeBadCharacter, {CharacterAt(code, i), static_cast<std::int64_t>(i + 1)});
        bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>((bits >> bitCount) & 255);
        }
    }
    if (code.size() % 4 == 1) return Say(MessageId::CodeBadLength);
    return bytes;
}

std::variant<LabyrinthFile, Message> ReadLabyrinthCode(std::string_view codeOrLink) {
    auto decoded = DecodeLabyrinthCode(codeOrLink);
    if (auto* refusal = std::get_if<Message>(&decoded)) return std::move(*refusal);
    auto parsed = ParseLabyrinth(std::get<std::string>(decoded));
    if (auto* error = std::get_if<ReadError>(&parsed)) return std::move(error->message);
    return std::move(std::get<LabyrinthFile>(parsed));
}

}  // namespace vg
