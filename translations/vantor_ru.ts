<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Where is Vantor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit not found!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From who run away?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error File!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oi oi oi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou nou!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find solution!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find better solution!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Save labirint and solution?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor and Grusvald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего %1 вершин.
Глубина дерева=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Решение в %n ходов.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Решения нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one hero, it holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one monster, it holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one exit, it holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead-end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead-End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This labyrinth has no escape. Play it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No escape from here: take moves back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught: Backspace takes the move back, Enter starts again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escaped: Enter starts again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish editing with OK first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This labyrinth has no escape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The shortest escape takes %n moves; the recorded solution is not longer.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no hero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no monster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n heroes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n monsters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>escape in %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file size limit was reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another user&apos;s link in a shared folder, not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than any labyrinth (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than any labyrinth (more than %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinth size %1 is out of range: rows and columns must be %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows and columns must be 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 1 by 1 interior has no room for two pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The least number of moves must be at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The greatest number of moves must not be less than the least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of walls must be 0 to 100 percent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantor</name>
    <message>
        <source>Puzzle - Maze - Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the board at zoom N, 1 to 4 (as far as the screen allows); remembered for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A labyrinth file (.lbr) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom takes 1, 2, 3 or 4, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom %1 does not fit this screen for this labyrinth; using %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::BoardNotice</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::BoardSpeech</name>
    <message>
        <source>north</source>
        <extracomment>A side of the hero&apos;s cell, after &quot;to the&quot; (&quot;Walls to the north and east.&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>A side of the hero&apos;s cell, after &quot;to the&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <extracomment>A side of the hero&apos;s cell, after &quot;to the&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <extracomment>A side of the hero&apos;s cell, after &quot;to the&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught by the monster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escaped in 1 move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Escaped in %n moves.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Moved up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stayed where you are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked by a wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked by the monster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hero at row %1, column %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monster at row %1, column %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No monster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hero is caught.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hero has escaped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit on the top side, column %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit on the bottom side, column %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit on the left side, row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit on the right side, row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinth of %1 rows and %2 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exit is to the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monster is next to the hero, to the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No walls around the hero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walls on every side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall to the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walls to the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: stay where you are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::HintMark</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::HowToPlay</name>
    <message>
        <source>&lt;h3&gt;The goal&lt;/h3&gt;
&lt;p&gt;Lead the hero (the green disc) out through the gap in the outer wall before the monster (the black disc)
catches him.&lt;/p&gt;
&lt;h3&gt;The monster&lt;/h3&gt;
&lt;p&gt;After each of your moves, a pass included, the monster takes up to two steps, each by the same greedy rule:
first it closes the distance across, to the left or right, if no wall is in the way; otherwise it closes the
distance up or down, if no wall is in the way; otherwise it stands still. It never steps away from the hero and
never walks around a wall: that is how you get away. When one of its steps ends on the hero, you are caught.&lt;/p&gt;
&lt;h3&gt;Keys and mouse&lt;/h3&gt;
&lt;table cellspacing=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;step&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Space&lt;/td&gt;&lt;td&gt;stay where you are (the monster still moves)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Backspace, Ctrl+Z&lt;/td&gt;&lt;td&gt;take the last move back&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Enter, Ctrl+R&lt;/td&gt;&lt;td&gt;start the labyrinth again&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Left click&lt;/td&gt;&lt;td&gt;step to the clicked neighbour cell; on the hero, stay&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Right click&lt;/td&gt;&lt;td&gt;take the last move back&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+L&lt;/td&gt;&lt;td&gt;the levels window&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+K&lt;/td&gt;&lt;td&gt;continue with the first unsolved labyrinth&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Page Down, Page Up&lt;/td&gt;&lt;td&gt;the next or previous labyrinth of the folder&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;edit the labyrinth&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+D&lt;/td&gt;&lt;td&gt;show the recorded solution&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;W&lt;/td&gt;&lt;td&gt;say where the hero, the monster and the exit are&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Shift+W&lt;/td&gt;&lt;td&gt;say which walls stand around the hero&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;F10, or Alt and a menu&apos;s underlined letter&lt;/td&gt;&lt;td&gt;open the menus; Escape closes them&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;In the editor (Options, Edit) a click near a cell&apos;s edge sets or takes away that wall; a click in a cell puts
there the exit, monster or hero chosen under the board. OK checks the labyrinth and starts play.&lt;/p&gt;
&lt;h3&gt;The status bar, from the left&lt;/h3&gt;
&lt;table cellspacing=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;Size&lt;/td&gt;&lt;td&gt;rows x columns of the labyrinth&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Moves&lt;/td&gt;&lt;td&gt;the moves made so far&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Solution&lt;/td&gt;&lt;td&gt;the length of the recorded solution, or &quot;no&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Mode&lt;/td&gt;&lt;td&gt;Play, Edit, Exit (escaped) or Dead-end (caught)&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::Journey</name>
    <message>
        <source>Caught! Backspace takes the move back, Enter starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escaped in 1 move!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Escaped in %n moves!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Shortest known escape: %1. Your best: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next labyrinth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last labyrinth of the folder. Levels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &gt; Open or Levels &gt; Continue (%1) to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every labyrinth of the pack is solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No labyrinths in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last labyrinth of the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the first labyrinth of the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The labyrinth %1 is no longer there; it is taken off the recent files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::LevelsMenu</name>
    <message>
        <source>&amp;Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Labyrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Labyrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Escape from Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;Shortest Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random L&amp;abyrinth...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::LevelsWindow</name>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::PaletteRow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monster tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hero tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::Progress</name>
    <message>
        <source>solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::QtDialogs</name>
    <message>
        <source>Вантор и Грусвальд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::RandomLabyrinthForm</name>
    <message>
        <source>&amp;New Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Labyrinth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest &amp;escape:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Walls, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest escape, at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest escape, at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same labyrinth from the command line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 of %2, longest escape so far: %3 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such labyrinth was found; try other bounds, walls or seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read; what you do in this run is remembered until the game closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written; what you do in this run is remembered until the game closes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::StatusPanels</name>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor and Grusvald by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Describe the Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Walls Around the Hero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::TSizeForm</name>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vg::ui::ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
