// The .lbr text read line by line as the original game reads it, and written as it writes it.
#include "files/LabyrinthText.h"

#include "files/TextLines.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vg {

namespace {

constexpr int MinInteriorSize = 1;

bool IsEven(int value) { return value % 2 == 0; }

// A file's line as a message quotes it: cut to a readable length, with control characters shown
// as "?" so that they can neither vanish in a message box nor steer a terminal.
std::string QuotedLine(std::string_view line) {
    constexpr std::size_t MaxQuoted = 40;
    std::string quoted;
    for (const char ch : line.substr(0, MaxQuoted)) {
        const bool control = static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
        quoted += control ? '?' : ch;
    }
    if (line.size() > MaxQuoted) quoted += "...";
    return quoted;
}

// The reader's lines are counted from 0, a file's from 1.
int FileLine(int index) { return index + 1; }

// The message with the file's line appended as its last argument, and the same line beside it.
ReadError AtLine(int index, MessageId id, std::vector<MessageArg> args) {
    const int line = FileLine(index);
    args.emplace_back(std::int64_t{line});
    return {Say(id, std::move(args)), line};
}

ReadError NotAnInteger(std::string_view line, int index) {
    return AtLine(index, MessageId::NotAnInteger, {QuotedLine(line)});
}

ReadError RangeCheckError(int index) { return AtLine(index, MessageId::RangeCheckError, {}); }

// Reads one interior size line; the lattice holds at most 30 interior cells each way.
std::variant<int, ReadError> ReadSize(const TextLines& lines, int index) {
    const std::string_view line = lines[index];
    const auto value = ParseDecimal(line);
    if (!value) return NotAnInteger(line, index);
    if (*value < MinInteriorSize || *value > MaxInteriorSize) {
        return AtLine(index, MessageId::SizeOutOfRange,
                      {std::int64_t{*value}, std::int64_t{MinInteriorSize}, std::int64_t{MaxInteriorSize}});
    }
    return *value + 2;
}

std::int32_t ReadLatticeChar(int row, int col, char ch) {
    if (!IsEven(row) && !IsEven(col)) return ch == 'M' ? CellMonster : ch == 'T' ? CellHero : CellEmpty;
    if (IsEven(row)) return ch == '-' ? SlotWall : SlotOpen;
    return ch == '|' ? SlotWall : SlotOpen;
}

// Lattice rows 2 to 2R-2 and columns 2 to 2C-2 are in the file; posts are not read.
std::optional<ReadError> ReadLattice(const TextLines& lines, LabyrinthFile& file) {
    const Dimensions dims = file.dims;
    for (int row = 2; row <= 2 * dims.rowCount - 2; ++row) {
        const std::string_view line = lines[row + 1];
        for (int col = 2; col <= 2 * dims.colCount - 2; ++col) {
            if (IsEven(row) && IsEven(col)) continue;
            const auto index = static_cast<std::size_t>(col - 2);
            if (index >= line.size()) return RangeCheckError(row + 1);
            file.board[row][col] = ReadLatticeChar(row, col, line[index]);
        }
    }
    return std::nullopt;
}

std::optional<ReadError> ReadSolution(const TextLines& lines, LabyrinthFile& file) {
    const int solLine = 2 * file.dims.rowCount;
    if (lines[solLine] != "sol") return std::nullopt;
    const std::string_view countLine = lines[solLine + 1];
    const auto count = ParseDecimal(countLine);
    if (!count) return NotAnInteger(countLine, solLine + 1);
    RecordedSolution solution{*count, {}};
    const std::string_view letters = lines[solLine + 2];
    for (int k = 0; k < *count; ++k) {
        if (static_cast<std::size_t>(k) >= letters.size()) return RangeCheckError(solLine + 2);
        if (const auto code = MoveFromLetter(letters[static_cast<std::size_t>(k)])) solution.moves.AppendMove(*code);
    }
    file.solution = std::move(solution);
    return std::nullopt;
}

// Every open boundary slot puts an exit on the ring cell just outside it.
void PlaceExits(LabyrinthFile& file) {
    ForEachRimSlot(file.dims, [&file](const RimSlot& rim) {
        if (At(file.board, rim.gap) != SlotOpen) return;
        At(file.board, rim.ring) = CellExit;
        ++file.exitCount;
    });
}

char PostChar(const Lattice& board, int row, int col) {
    const auto wallAt = [&](int r, int c) {
        return r >= 0 && r < LatticeSize && c >= 0 && c < LatticeSize && board[r][c] != SlotOpen;
    };
    return wallAt(row - 1, col) || wallAt(row + 1, col) || wallAt(row, col - 1) || wallAt(row, col + 1) ? '+' : ' ';
}

char LatticeChar(const Lattice& board, int row, int col) {
    const std::int32_t value = board[row][col];
    if (IsEven(row) && IsEven(col)) return PostChar(board, row, col);
    if (!IsEven(row) && !IsEven(col)) return value == CellHero ? 'T' : value == CellMonster ? 'M' : ' ';
    if (IsEven(row)) return value == SlotWall ? '-' : ' ';
    return value == SlotWall ? '|' : ' ';
}

}  // namespace

int FailingLine(const Message& readError) { return static_cast<int>(std::get<std::int64_t>(readError.args.back())); }

std::variant<LabyrinthFile, ReadError> ParseLabyrinth(std::string_view text) {
    const TextLines lines(text);
    LabyrinthFile file;

    auto rows = ReadSize(lines, 1);
    if (auto* error = std::get_if<ReadError>(&rows)) return *error;
    auto cols = ReadSize(lines, 2);
    if (auto* error = std::get_if<ReadError>(&cols)) return *error;
    file.dims = Dimensions{std::get<int>(rows), std::get<int>(cols)};

    if (auto error = ReadLattice(lines, file)) return *error;
    if (auto error = ReadSolution(lines, file)) return *error;
    PlaceExits(file);
    return file;
}

std::string FormatLabyrinth(const Lattice& stored, Dimensions dims, const MoveList* solution) {
    std::string text;
    const auto appendLine = [&text](std::string_view line) {
        text += line;
        text += "\r\n";
    };
    appendLine("Ver 1.0");
    appendLine(std::to_string(InteriorRows(dims)));
    appendLine(std::to_string(InteriorCols(dims)));
    for (int row = 2; row <= 2 * dims.rowCount - 2; ++row) {
        std::string line;
        for (int col = 2; col <= 2 * dims.colCount - 2; ++col) line += LatticeChar(stored, row, col);
        appendLine(line);
    }
    if (solution) {
        appendLine("sol");
        appendLine(std::to_string(solution->CountMoves()));
        appendLine(solution->Letters());
    } else {
        appendLine("nosol");
    }
    return text;
}

}  // namespace vg
