// The labyrinth code both ways: base64url without padding, whole links taken, every bad code refused by name.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "GameFixture.h"
#include "files/LabyrinthCode.h"
#include "files/LabyrinthText.h"
#include "texts/EnglishText.h"

namespace vg {
namespace {

// Checks the labyrinth code in both directions with three tables, each feeding one parameterised
// test: bytes with their code, pasted forms of one code, and texts that must be refused.
// DecodeLabyrinthCode gives either the bytes or a Message with the reason, so the tests ask which
// alternative is held before they take it. The last two tests go one step further with
// ReadLabyrinthCode, which also parses the decoded bytes, and compare its result with that of
// ParseLabyrinth on the same text.
struct CodeCase {
    const char* name;
    // A std::string with an explicit length, because one case begins with a zero byte, where a C
    // string would end.
    std::string bytes;
    const char* code;
    // GoogleTest finds this function by the argument's type and prints the case name instead of
    // the object's raw bytes.
    friend void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }
};

// The RFC 4648 examples, each remainder of three, and the two characters that differ from plain base64.
const CodeCase CodeCases[] = {
    {"Empty", "", ""},
    {"OneByte", "f", "Zg"},
    {"TwoBytes", "fo", "Zm8"},
    {"ThreeBytes", "foo", "Zm9v"},
    {"FourBytes", "foob", "Zm9vYg"},
    {"FiveBytes", "fooba", "Zm9vYmE"},
    {"SixBytes", "foobar", "Zm9vYmFy"},
    {"MinusAndUnderscore", std::string("\xfb\xff\xbf", 3), "-_-_"},
    {"ZeroAndHighBytes", std::string("\x00\x80\xff", 3), "AID_"},
};

using LabyrinthCodeCases = ::testing::TestWithParam<CodeCase>;

TEST_P(LabyrinthCodeCases, EncodesAndDecodesBackToTheSameBytes) {
    const CodeCase& c = GetParam();
    // For "f", the bits 01100110 split into 011001 (25, Z) and 10 filled up with zeros to 100000
    // (32, g), which gives "Zg" with no padding after it.
    EXPECT_EQ(EncodeLabyrinthCode(c.bytes), c.code);
    if (c.bytes.empty()) return;  // no code at all is refused as missing
    const auto decoded = DecodeLabyrinthCode(c.code);
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
    EXPECT_EQ(std::get<std::string>(decoded), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Codes, LabyrinthCodeCases, ::testing::ValuesIn(CodeCases), test::CaseName);

struct LinkCase {
    const char* name;
    const char* text;
    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

// "Zm9vYmFy" in every form a player may paste.
const LinkCase LinkCases[] = {
    {"BareCode", "Zm9vYmFy"},
    {"CodeWithLineEnd", "  Zm9vYmFy\r\n"},
    {"WholeLink", "https://example.org/vantor/#lbr=Zm9vYmFy"},
    {"LinkWithLevel", "http://127.0.0.1:8000/?level=01-first-steps#lbr=Zm9vYmFy"},
    {"LinkWithOtherParts", "https://example.org/#lang=de&lbr=Zm9vYmFy&x=1"},
    {"FragmentOnly", "#lbr=Zm9vYmFy\n"},
};

using LabyrinthCodeLinks = ::testing::TestWithParam<LinkCase>;

TEST_P(LabyrinthCodeLinks, AreTakenWhereACodeIs) {
    // Blanks and line ends around the text are dropped. In a link, the code is the value of lbr
    // after the #, up to the next &, so neither a level before the # nor other parts get into it.
    const auto decoded = DecodeLabyrinthCode(GetParam().text);
    // The streamed part is evaluated only when the check fails, so std::get<Message> does not
    // throw for a code that was decoded.
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << EnglishText(std::get<Message>(decoded));
    EXPECT_EQ(std::get<std::string>(decoded), "foobar");
}

INSTANTIATE_TEST_SUITE_P(Links, LabyrinthCodeLinks, ::testing::ValuesIn(LinkCases), test::CaseName);

struct RefusedCase {
    const char* name;
    std::string text;
    Message why;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

// Positions count characters from 1: the slash in "ab/c" is at 3. A letter of two UTF-8 bytes is
// reported whole, not as its first byte. Five characters are a bad length because the fifth brings
// only 6 bits, too few for a byte.
const RefusedCase RefusedCases[] = {
    {"Nothing", "", Say(MessageId::CodeMissing)},
    {"OnlyBlanks", " \n", Say(MessageId::CodeMissing)},
    {"LinkWithoutCode", "https://example.org/?level=01-first-steps", Say(MessageId::CodeMissing)},
    {"FragmentWithoutCode", "https://example.org/#lang=de", Say(MessageId::CodeMissing)},
    {"EmptyCodeInLink", "https://example.org/#lbr=", Say(MessageId::CodeMissing)},
    {"OneCharacterTooMany", "Zm9vY", Say(MessageId::CodeBadLength)},
    {"PlainBase64Slash", "ab/c", Say(MessageId::CodeBadCharacter, {std::string("/"), std::int64_t{3}})},
    {"Padding", "Zg==", Say(MessageId::CodeBadCharacter, {std::string("="), std::int64_t{3}})},
    {"BlankInside", "Zm9v Zm9v", Say(MessageId::CodeBadCharacter, {std::string(" "), std::int64_t{5}})},
    {"WholeLetterOfAnotherScript", "Zm\xc3\xa9v",
     Say(MessageId::CodeBadCharacter, {std::string("\xc3\xa9"), std::int64_t{3}})},
};

using LabyrinthCodeRefusals = ::testing::TestWithParam<RefusedCase>;

TEST_P(LabyrinthCodeRefusals, SayWhatIsWrong) {
    const auto decoded = DecodeLabyrinthCode(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<Message>(decoded));
    EXPECT_EQ(std::get<Message>(decoded), GetParam().why) << EnglishText(std::get<Message>(decoded));
}

INSTANTIATE_TEST_SUITE_P(Codes, LabyrinthCodeRefusals, ::testing::ValuesIn(RefusedCases), test::CaseName);

TEST(LabyrinthCode, HoldsTheLabyrinthAsItsFileIsRead) {
    const std::string text = test::ReadBytes(test::WorkedExamplePath());
    const auto read = ReadLabyrinthCode("https://example.org/#lbr=" + EncodeLabyrinthCode(text));
    ASSERT_TRUE(std::holds_alternative<LabyrinthFile>(read));
    const LabyrinthFile expected = std::get<LabyrinthFile>(ParseLabyrinth(text));
    // Passing nullptr leaves the solution out of both texts, so its moves are compared separately
    // below.
    EXPECT_EQ(FormatLabyrinth(std::get<LabyrinthFile>(read).board, std::get<LabyrinthFile>(read).dims, nullptr),
              FormatLabyrinth(expected.board, expected.dims, nullptr));
    ASSERT_TRUE(std::get<LabyrinthFile>(read).solution);
    EXPECT_EQ(std::get<LabyrinthFile>(read).solution->moves, expected.solution->moves);
}

// Bytes that decode but are no labyrinth get the message a file of them would get.
TEST(LabyrinthCode, BytesThatAreNoLabyrinthAreRefusedAsAFileOfThemIs) {
    // The version line is right and the size is a word, so decoding succeeds and the refusal comes
    // from the parser.
    const std::string bytes = "Ver 1.0\r\nfive\r\n";
    const auto read = ReadLabyrinthCode(EncodeLabyrinthCode(bytes));
    ASSERT_TRUE(std::holds_alternative<Message>(read));
    EXPECT_EQ(std::get<Message>(read), std::get<ReadError>(ParseLabyrinth(bytes)).message);
}

}  // namespace
}  // namespace vg
