#include "texts/EnglishText.h"

#include <utility>

namespace vg {

namespace {

std::int64_t NumberArg(const Message& message, std::size_t index) {
    return std::get<std::int64_t>(message.args.at(index));
}

std::string Count(const Message& message, std::size_t index) { return std::to_string(NumberArg(message, index)); }

std::string CommandText(CommandName command) {
    switch (command) {
    case CommandName::OpenFile: return "File › Open";
    case CommandName::ContinueJourney: return "Levels › Continue";
    case CommandName::UndoMove: return "Backspace";
    case CommandName::Restart: return "Enter";
    }
    return {};
}

std::string Command(const Message& message, std::size_t index) {
    return CommandText(std::get<CommandName>(message.args.at(index)));
}

}  // namespace

std::string EnglishText(const Message& message) {
    switch (message.id) {
    case MessageId::MissingHero: return "Where is Vantor?";
    case MessageId::MissingExit: return "Exit not found!!!";
    case MessageId::MissingMonster: return "From who run away?";
    case MessageId::ErrorFile: return "Error File!!!";
    case MessageId::NoFileNameYet: return "oi oi oi";
    case MessageId::NotAPiece: return "ou nou!";
    case MessageId::FindSolution: return "Find solution!";
    case MessageId::FindBetterSolution: return "Find better solution!";
    case MessageId::SaveLabyrinthAndSolution: return "            Save labirint and solution?";
    case MessageId::SaveSolution: return "\t   Save solution?";
    case MessageId::GameTitle: return "Vantor and Grusvald";
    case MessageId::SolverTreeSize:
        return "Всего " + Count(message, 0) + " вершин.\nГлубина дерева=" + Count(message, 1);
    case MessageId::SolverSolution: return "Решение в " + Count(message, 0) + " ходов.";
    case MessageId::SolverNoSolution: return "Решения нет.";
    case MessageId::ModePlay: return "Play";
    case MessageId::ModeEdit: return "Edit";
    case MessageId::ModeDeadEnd: return "Dead-end";
    case MessageId::ModeExit: return "Exit";
    case MessageId::CaughtMode: return "Dead-End";
    case MessageId::SizePanel: return Count(message, 0) + "x" + Count(message, 1);
    case MessageId::CountPanel: return Count(message, 0);
    case MessageId::NoSolutionPanel: return "no";
    case MessageId::NoEscapePlayAnyway: return "This labyrinth has no escape. Play it anyway?";
    case MessageId::SavedWithoutEscape: return "Saved; this labyrinth has no escape yet";
    case MessageId::NoLabyrinthToSolve:
        return "No labyrinth to solve: open one with " + Command(message, 0) + " or " + Command(message, 1);
    case MessageId::NoEscapeFromHere: return "No escape from here: take moves back";
    case MessageId::CaughtHelp:
        return "Caught: " + Command(message, 0) + " takes the move back, " + Command(message, 1) + " starts again";
    case MessageId::EscapedHelp: return "Escaped: " + Command(message, 0) + " starts again";
    case MessageId::FinishEditingFirst: return "Finish editing with OK first.";
    case MessageId::NoEscapeAtAll: return "This labyrinth has no escape.";
    case MessageId::ShortestNotLonger:
        return "The shortest escape takes " + Count(message, 0) + " moves; the recorded solution is not longer.";
    case MessageId::SaveChanges: return "Save changes?";
    case MessageId::Relayed: return std::get<std::string>(message.args.at(0));
    }
    return {};
}

}  // namespace vg
