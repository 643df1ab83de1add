// Files the reader must refuse, each with the message it must give; shared by the game and the tool's suites.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Lines.h"
#include "WorkedExample.h"

namespace vg::test {

// Builds a table of malformed labyrinth files, pairing the exact bytes of each with the message
// and line number expected when it is refused. The small helpers spell each message once, so a
// changed wording is edited in one place. Cases run in file order: the two sizes, then a lattice
// line, the move count and the moves.
struct RefusedFile {
    const char* name;
    // Holds raw bytes, so it may contain NULs and needs an explicit length where it does.
    std::string text;
    std::string message;  // as the game shows it
    int line;             // the failing line, counted from 1, which vantor-cli names
    // GoogleTest finds this by argument-dependent lookup; printing the name alone keeps binary
    // bytes and a million letters out of test output.
    friend void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.name; }
};

// Takes the text as already displayed: callers write '?' for an unprintable byte, so "5\0" is
// passed as "5?".
inline std::string NotAnInteger(const std::string& quoted) { return "'" + quoted + "' is not a valid integer value"; }

// Only for sizes that fit an int: 2147483647 gets this message, 2147483648 gets NotAnInteger.
inline std::string OutOfRange(int size) {
    return "Labyrinth size " + std::to_string(size) + " is out of range: rows and columns must be 1 to 30";
}

inline const std::string RangeCheck = "Range check error";

inline std::vector<RefusedFile> RefusedFiles() {
    // The message quotes just the first 40 digits and "...".
    const std::string hugeNumber(100000, '7');
    return {
        {"Empty", "", NotAnInteger(""), 2},
        {"OnlyTheVersionLine", "Ver 1.0\r\n", NotAnInteger(""), 2},
        {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20), NotAnInteger("?"), 2},
        {"NulInSizeLine", JoinLines({"Ver 1.0", std::string("5\0", 2), "5"}), NotAnInteger("5?"), 2},
        {"EscapeInSizeLine", JoinLines({"Ver 1.0", "\x1b[2J5", "5"}), NotAnInteger("?[2J5"), 2},
        {"RowsZero", JoinLines({"Ver 1.0", "0", "5"}), OutOfRange(0), 2},
        {"RowsMinusOne", JoinLines({"Ver 1.0", "-1", "5"}), OutOfRange(-1), 2},
        {"Rows31", JoinLines({"Ver 1.0", "31", "5"}), OutOfRange(31), 2},
        {"RowsFarBeyond", JoinLines({"Ver 1.0", "2147483647", "5"}), OutOfRange(2147483647), 2},
        {"ColsZero", JoinLines({"Ver 1.0", "5", "0"}), OutOfRange(0), 3},
        {"ColsMinusOne", JoinLines({"Ver 1.0", "5", "-1"}), OutOfRange(-1), 3},
        {"Cols31", JoinLines({"Ver 1.0", "5", "31"}), OutOfRange(31), 3},
        {"ColsFarBeyond", JoinLines({"Ver 1.0", "5", "-2147483648"}), OutOfRange(-2147483648), 3},
        {"RowsOverflow32Bits", JoinLines({"Ver 1.0", "4294967301", "5"}), NotAnInteger("4294967301"), 2},
        {"RowsJustAbove32Bits", JoinLines({"Ver 1.0", "2147483648", "5"}), NotAnInteger("2147483648"), 2},
        {"ColsJustBelow32Bits", JoinLines({"Ver 1.0", "5", "-2147483649"}), NotAnInteger("-2147483649"), 3},
        {"HundredThousandDigits", JoinLines({"Ver 1.0", hugeNumber, "5"}),
         NotAnInteger(hugeNumber.substr(0, 40) + "..."), 2},
        {"TrailingBlankAfterSize", JoinLines({"Ver 1.0", "5 ", "5"}), NotAnInteger("5 "), 2},
        {"OnlyBlanksForSize", JoinLines({"Ver 1.0", "   ", "5"}), NotAnInteger("   "), 2},
        {"SignWithoutDigits", JoinLines({"Ver 1.0", "5", "-"}), NotAnInteger("-"), 3},
        {"HexSize", JoinLines({"Ver 1.0", "0x5", "5"}), NotAnInteger("0x5"), 2},
        {"ShortLatticeLine", WorkedExampleWith(12, "|T  "), RangeCheck, 13},
        {"CountOverflow32Bits", WithSolution("99999999999", "UUURUU"), NotAnInteger("99999999999"), 16},
        {"CountWithTrailingBlank", WithSolution("6 ", "UUURUU"), NotAnInteger("6 "), 16},
        {"CountBeyondMoveLine", WithSolution("7", "UUURUU"), RangeCheck, 17},
        {"MillionLettersAndOneMore", WithSolution("1000001", std::string(1000000, 'P')), RangeCheck, 17},
    };
}

}  // namespace vg::test
