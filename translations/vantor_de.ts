<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Where is Vantor?</source>
        <translation>Wo ist Vantor?</translation>
    </message>
    <message>
        <source>Exit not found!!!</source>
        <translation>Ausgang nicht gefunden!!!</translation>
    </message>
    <message>
        <source>From who run away?</source>
        <translation>Vor wem weglaufen?</translation>
    </message>
    <message>
        <source>Error File!!!</source>
        <translation>Fehler in der Datei!!!</translation>
    </message>
    <message>
        <source>oi oi oi</source>
        <translation>oje oje oje</translation>
    </message>
    <message>
        <source>ou nou!</source>
        <translation>oh nein!</translation>
    </message>
    <message>
        <source>Find solution!</source>
        <translation>Lösung gefunden!</translation>
    </message>
    <message>
        <source>Find better solution!</source>
        <translation>Bessere Lösung gefunden!</translation>
    </message>
    <message>
        <source>            Save labirint and solution?</source>
        <translation>            Labyrinth und Lösung speichern?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Lösung speichern?</translation>
    </message>
    <message>
        <source>Vantor and Grusvald</source>
        <translation>Vantor und Grusvald</translation>
    </message>
    <message>
        <source>Всего %1 вершин.
Глубина дерева=%2</source>
        <translation>Insgesamt %1 Knoten.
Baumtiefe=%2</translation>
    </message>
    <message numerus="yes">
        <source>Решение в %Ln ходов.</source>
        <translation>
            <numerusform>Lösung in %Ln Zug.</numerusform>
            <numerusform>Lösung in %Ln Zügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Решения нет.</source>
        <translation>Keine Lösung.</translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one hero, it holds %1.</source>
        <translation>Lösen unmöglich: Das Labyrinth muss genau einen Helden enthalten, es enthält %1.</translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one monster, it holds %1.</source>
        <translation>Lösen unmöglich: Das Labyrinth muss genau ein Monster enthalten, es enthält %1.</translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one exit, it holds %1.</source>
        <translation>Lösen unmöglich: Das Labyrinth muss genau einen Ausgang enthalten, es enthält %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Dead-end</source>
        <translation>Gefangen</translation>
    </message>
    <message>
        <source>Dead-End</source>
        <translation>Gefangen!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>This labyrinth has no escape. Play it anyway?</source>
        <translation>Aus diesem Labyrinth gibt es keinen Fluchtweg. Trotzdem spielen?</translation>
    </message>
    <message>
        <source>No escape from here: take moves back</source>
        <translation>Von hier gibt es keinen Fluchtweg: Nimm Züge zurück</translation>
    </message>
    <message>
        <source>This labyrinth has no escape.</source>
        <translation>Aus diesem Labyrinth gibt es keinen Fluchtweg.</translation>
    </message>
    <message numerus="yes">
        <source>The shortest escape takes %Ln moves; the recorded solution is not longer.</source>
        <translation>
            <numerusform>Der kürzeste Fluchtweg braucht %Ln Zug; die aufgezeichnete Lösung ist nicht länger.</numerusform>
            <numerusform>Der kürzeste Fluchtweg braucht %Ln Züge; die aufgezeichnete Lösung ist nicht länger.</numerusform>
        </translation>
    </message>
    <message>
        <source>no hero</source>
        <translation>kein Held</translation>
    </message>
    <message>
        <source>no monster</source>
        <translation>kein Monster</translation>
    </message>
    <message>
        <source>no exit</source>
        <translation>kein Ausgang</translation>
    </message>
    <message numerus="yes">
        <source>%Ln heroes</source>
        <translation>
            <numerusform>%Ln Held</numerusform>
            <numerusform>%Ln Helden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln monsters</source>
        <translation>
            <numerusform>%Ln Monster</numerusform>
            <numerusform>%Ln Monster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln exits</source>
        <translation>
            <numerusform>%Ln Ausgang</numerusform>
            <numerusform>%Ln Ausgänge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>escape in %Ln</source>
        <translation>
            <numerusform>Fluchtweg in %Ln Zug</numerusform>
            <numerusform>Fluchtweg in %Ln Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>no escape</source>
        <translation>kein Fluchtweg</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file size limit was reached</source>
        <translation>die Grenze der Dateigröße ist erreicht</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the device reported an error</source>
        <translation>das Gerät hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>another user&apos;s link in a shared folder, not followed</source>
        <translation>Verknüpfung eines anderen Benutzers in einem geteilten Ordner, ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>larger than any labyrinth (%1 bytes)</source>
        <translation>größer als jedes Labyrinth (%1 Bytes)</translation>
    </message>
    <message>
        <source>larger than any labyrinth (more than %1 bytes)</source>
        <translation>größer als jedes Labyrinth (mehr als %1 Bytes)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Bereichsüberschreitung</translation>
    </message>
    <message>
        <source>Labyrinth size %1 is out of range: rows and columns must be %2 to %3</source>
        <translation>Labyrinthgröße %1 liegt außerhalb des Bereichs: Zeilen und Spalten müssen %2 bis %3 sein</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Teuflisch</translation>
    </message>
    <message>
        <source>Rows and columns must be 1 to %1</source>
        <translation>Zeilen und Spalten müssen 1 bis %1 sein</translation>
    </message>
    <message>
        <source>A 1 by 1 interior has no room for two pieces</source>
        <translation>Ein Inneres von 1 mal 1 hat keinen Platz für zwei Figuren</translation>
    </message>
    <message>
        <source>The least number of moves must be at least 1</source>
        <translation>Die kleinste Zahl der Züge muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>The greatest number of moves must not be less than the least</source>
        <translation>Die größte Zahl der Züge darf nicht kleiner als die kleinste sein</translation>
    </message>
    <message>
        <source>The share of walls must be 0 to 100 percent</source>
        <translation>Der Anteil der Wände muss 0 bis 100 Prozent sein</translation>
    </message>
    <message>
        <source>Saved; this labyrinth has no escape yet</source>
        <translation>Gespeichert; aus diesem Labyrinth gibt es noch keinen Fluchtweg</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Albtraum</translation>
    </message>
    <message>
        <source>rating %1 %2</source>
        <translation>Bewertung %1 %2</translation>
    </message>
    <message>
        <source>The rating must run from a low to a high end within 1.0 to 10.0</source>
        <translation>Die Bewertung muss von einem unteren zu einem oberen Ende innerhalb von 1,0 bis 10,0 reichen</translation>
    </message>
    <message>
        <source>File › Open</source>
        <translation>Datei › Öffnen</translation>
    </message>
    <message>
        <source>Levels › Continue</source>
        <translation>Labyrinthe › Weiter</translation>
    </message>
    <message>
        <source>No labyrinth to solve: open one with %1 or %2</source>
        <translation>Kein Labyrinth zum Lösen: Öffne eines mit %1 oder %2</translation>
    </message>
    <message>
        <source>Caught: %1 takes the move back, %2 starts again</source>
        <translation>Gefangen: %1 nimmt den Zug zurück, %2 beginnt von vorn</translation>
    </message>
    <message>
        <source>Escaped: %1 starts again</source>
        <translation>Geschafft! %1 beginnt von vorn</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>the file changed while it was opened</source>
        <translation>die Datei hat sich beim Öffnen geändert</translation>
    </message>
    <message>
        <source>The most moves in a row without a decision must be at least 0</source>
        <translation>Die meisten Züge in Folge ohne Entscheidung müssen mindestens 0 sein</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Labyrinth of %1 rows and %2 columns.</source>
        <translation>Labyrinth mit %1 Zeilen und %2 Spalten.</translation>
    </message>
    <message>
        <source>Play mode.</source>
        <translation>Spielmodus.</translation>
    </message>
    <message>
        <source>Edit mode.</source>
        <translation>Editormodus.</translation>
    </message>
    <message>
        <source>The hero is caught.</source>
        <translation>Der Held ist gefangen.</translation>
    </message>
    <message>
        <source>The hero has escaped.</source>
        <translation>Der Held ist entkommen.</translation>
    </message>
    <message>
        <source>No hero.</source>
        <translation>Kein Held.</translation>
    </message>
    <message>
        <source>Hero at row %1, column %2.</source>
        <translation>Held in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>Monster at row %1, column %2.</source>
        <translation>Monster in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>No monster.</source>
        <translation>Kein Monster.</translation>
    </message>
    <message>
        <source>No exit.</source>
        <translation>Kein Ausgang.</translation>
    </message>
    <message>
        <source>Moved up.</source>
        <translation>Nach oben gegangen.</translation>
    </message>
    <message>
        <source>Moved down.</source>
        <translation>Nach unten gegangen.</translation>
    </message>
    <message>
        <source>Moved left.</source>
        <translation>Nach links gegangen.</translation>
    </message>
    <message>
        <source>Moved right.</source>
        <translation>Nach rechts gegangen.</translation>
    </message>
    <message>
        <source>Stayed where you are.</source>
        <translation>Stehen geblieben.</translation>
    </message>
    <message>
        <source>Blocked.</source>
        <translation>Kein Durchkommen.</translation>
    </message>
    <message>
        <source>Blocked by a wall.</source>
        <translation>Eine Wand ist im Weg.</translation>
    </message>
    <message>
        <source>Blocked by the monster.</source>
        <translation>Das Monster ist im Weg.</translation>
    </message>
    <message>
        <source>Caught by the monster.</source>
        <translation>Vom Monster gefangen.</translation>
    </message>
    <message>
        <source>Escaped in 1 move.</source>
        <translation>In 1 Zug entkommen.</translation>
    </message>
    <message numerus="yes">
        <source>Escaped in %Ln moves.</source>
        <translation>
            <numerusform>In %Ln Zug entkommen.</numerusform>
            <numerusform>In %Ln Zügen entkommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>Started again.</source>
        <translation>Von vorn begonnen.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>New labyrinth.</source>
        <translation>Neues Labyrinth.</translation>
    </message>
    <message>
        <source>No walls around the hero.</source>
        <translation>Keine Wände um den Helden.</translation>
    </message>
    <message>
        <source>Walls on every side.</source>
        <translation>Wände auf allen Seiten.</translation>
    </message>
    <message>
        <source>Caught at row %1, column %2.</source>
        <translation>Gefangen in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>Hint: stay where you are.</source>
        <translation>Tipp: stehen bleiben.</translation>
    </message>
    <message>
        <source>Hint: up.</source>
        <translation>Tipp: nach oben.</translation>
    </message>
    <message>
        <source>Hint: down.</source>
        <translation>Tipp: nach unten.</translation>
    </message>
    <message>
        <source>Hint: left.</source>
        <translation>Tipp: nach links.</translation>
    </message>
    <message>
        <source>Hint: right.</source>
        <translation>Tipp: nach rechts.</translation>
    </message>
    <message numerus="yes">
        <source>escape in %Ln (the only one)</source>
        <translation>
            <numerusform>Fluchtweg in %Ln Zug (der einzige)</numerusform>
            <numerusform>Fluchtweg in %Ln Zügen (der einzige)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln equal escapes</source>
        <translation>
            <numerusform>%Ln gleich kurzer Fluchtweg</numerusform>
            <numerusform>%Ln gleich kurze Fluchtwege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %Ln equal escapes</source>
        <translation>
            <numerusform>mindestens %Ln gleich kurzer Fluchtweg</numerusform>
            <numerusform>mindestens %Ln gleich kurze Fluchtwege</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: escape %2 → %3, rating %4 → %5</source>
        <translation>%1: Fluchtweg %2 → %3, Bewertung %4 → %5</translation>
    </message>
    <message>
        <source>%1: escape %2 → none</source>
        <translation>%1: Fluchtweg %2 → keiner</translation>
    </message>
    <message>
        <source>walls cleared</source>
        <translation>Wände entfernt</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>gespiegelt</translation>
    </message>
    <message>
        <source>rotated</source>
        <translation>gedreht</translation>
    </message>
    <message>
        <source>resized</source>
        <translation>Größe geändert</translation>
    </message>
    <message>
        <source>the resize dropped the hero</source>
        <translation>die Größenänderung hat den Helden entfernt</translation>
    </message>
    <message>
        <source>the resize dropped the monster</source>
        <translation>die Größenänderung hat das Monster entfernt</translation>
    </message>
    <message>
        <source>the resize dropped the exit</source>
        <translation>die Größenänderung hat den Ausgang entfernt</translation>
    </message>
    <message>
        <source>the recorded solution no longer escapes</source>
        <translation>die gespeicherte Lösung entkommt nicht mehr</translation>
    </message>
    <message numerus="yes">
        <source>The shortest escape is drawn on the board: %Ln moves.</source>
        <translation>
            <numerusform>Der kürzeste Fluchtweg ist auf dem Brett eingezeichnet: %Ln Zug.</numerusform>
            <numerusform>Der kürzeste Fluchtweg ist auf dem Brett eingezeichnet: %Ln Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no escape to show.</source>
        <translation>Es gibt keinen Fluchtweg zu zeigen.</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: a chapter is FIRST-LAST (two digits each), a tab, its title, a tab and its idea</source>
        <translation>chapters.txt, Zeile %1: Ein Kapitel ist ERSTE-LETZTE (je zwei Ziffern), ein Tabulator, sein Titel, ein Tabulator und seine Idee</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: the chapter&apos;s last level comes before its first</source>
        <translation>chapters.txt, Zeile %1: Das letzte Level des Kapitels kommt vor seinem ersten</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: the chapter begins before the one above it</source>
        <translation>chapters.txt, Zeile %1: Das Kapitel beginnt vor dem darüber</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: level %2 is already in the chapter above</source>
        <translation>chapters.txt, Zeile %1: Level %2 gehört schon zum Kapitel darüber</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: level %2 is in no chapter, between this one and the one above</source>
        <translation>chapters.txt, Zeile %1: Level %2 gehört zu keinem Kapitel, zwischen diesem und dem darüber</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: the chapter names level %2, which the folder does not hold</source>
        <translation>chapters.txt, Zeile %1: Das Kapitel nennt Level %2, das der Ordner nicht enthält</translation>
    </message>
    <message>
        <source>chapters.txt: no chapter holds %1</source>
        <translation>chapters.txt: Kein Kapitel enthält %1</translation>
    </message>
    <message>
        <source>Two levels are numbered %1</source>
        <translation>Zwei Level tragen die Nummer %1</translation>
    </message>
    <message>
        <source>New chapter, %1: %2</source>
        <translation>Neues Kapitel, %1: %2</translation>
    </message>
    <message>
        <source>No way out from here any more: %1 takes the move back</source>
        <translation>Von hier gibt es keinen Ausweg mehr: %1 nimmt den Zug zurück</translation>
    </message>
    <message>
        <source>No labyrinth code found</source>
        <translation>Kein Labyrinth-Code gefunden</translation>
    </message>
    <message>
        <source>The labyrinth code is cut short or has a character too many</source>
        <translation>Der Labyrinth-Code ist abgeschnitten oder hat ein Zeichen zu viel</translation>
    </message>
    <message>
        <source>The labyrinth code cannot hold &quot;%1&quot; (character %2)</source>
        <translation>Ein Labyrinth-Code kann &quot;%1&quot; nicht enthalten (Zeichen %2)</translation>
    </message>
    <message>
        <source>Exit up from column %1.</source>
        <extracomment>Where the exit lies: the direction to step from the cell of the labyrinth&apos;s edge in that column or row</extracomment>
        <translation>Ausgang nach oben aus Spalte %1.</translation>
    </message>
    <message>
        <source>Exit down from column %1.</source>
        <translation>Ausgang nach unten aus Spalte %1.</translation>
    </message>
    <message>
        <source>Exit left from row %1.</source>
        <translation>Ausgang nach links aus Zeile %1.</translation>
    </message>
    <message>
        <source>Exit right from row %1.</source>
        <translation>Ausgang nach rechts aus Zeile %1.</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A side of a cell, the direction of a step (&quot;Walls up and left.&quot;, &quot;The exit is one step up.&quot;)</extracomment>
        <translation>oben</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A side of a cell, the direction of a step</extracomment>
        <translation>unten</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>A side of a cell, the direction of a step</extracomment>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A side of a cell, the direction of a step</extracomment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Wall %1.</source>
        <translation>Wand %1.</translation>
    </message>
    <message>
        <source>Walls %1.</source>
        <translation>Wände %1.</translation>
    </message>
    <message>
        <source>The exit is one step %1.</source>
        <translation>Der Ausgang liegt einen Schritt weiter %1.</translation>
    </message>
    <message>
        <source>The monster is one step %1.</source>
        <translation>Das Monster steht einen Schritt weiter %1.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <extracomment>A cell the review cursor or the editor&apos;s cursor is on: its row, its column, then what is said of it</extracomment>
        <translation>Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>no walls</source>
        <translation>keine Wände</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>Wand %1</translation>
    </message>
    <message>
        <source>walls %1</source>
        <translation>Wände %1</translation>
    </message>
    <message>
        <source>walls on every side</source>
        <translation>Wände auf allen Seiten</translation>
    </message>
    <message>
        <source>hero here</source>
        <translation>Held hier</translation>
    </message>
    <message>
        <source>monster here</source>
        <translation>Monster hier</translation>
    </message>
    <message>
        <source>the hero caught here</source>
        <translation>Held hier gefangen</translation>
    </message>
    <message>
        <source>exit here</source>
        <translation>Ausgang hier</translation>
    </message>
    <message>
        <source>exit %1</source>
        <extracomment>The exit beside the cell, one step in the direction</extracomment>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Edge of the labyrinth.</source>
        <translation>Rand des Labyrinths.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Open file…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Drop a .lbr file to open it</source>
        <translation>Eine .lbr-Datei hier ablegen, um sie zu öffnen</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Link in the address bar</source>
        <translation>Link in der Adressleiste</translation>
    </message>
    <message>
        <source>Nothing to link to: open a labyrinth first</source>
        <translation>Nichts zu verlinken: zuerst ein Labyrinth öffnen</translation>
    </message>
    <message>
        <source>The link holds no labyrinth</source>
        <translation>Der Link enthält kein Labyrinth</translation>
    </message>
    <message>
        <source>No level named %1</source>
        <translation>Kein Level namens %1</translation>
    </message>
    <message>
        <source>Wall tool</source>
        <translation>Werkzeug Wand</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>%1 could not be written in place, so it was downloaded</source>
        <translation>%1 konnte nicht an seinem Ort geschrieben werden und wurde deshalb heruntergeladen</translation>
    </message>
</context>
<context>
    <name>vantor</name>
    <message>
        <source>Puzzle - Maze - Game</source>
        <translation>Rätsel - Labyrinth - Spiel</translation>
    </message>
    <message>
        <source>Show the board at zoom N, 1 to 4 (as far as the screen allows); remembered for the next start.</source>
        <translation>Das Spielfeld N-fach vergrößert zeigen, 1 bis 4 (soweit der Bildschirm reicht); für den nächsten Start gemerkt.</translation>
    </message>
    <message>
        <source>A labyrinth file (.lbr) to open.</source>
        <translation>Eine Labyrinthdatei (.lbr), die geöffnet wird.</translation>
    </message>
    <message>
        <source>--zoom takes 1, 2, 3 or 4, not &quot;%1&quot;</source>
        <translation>--zoom nimmt 1, 2, 3 oder 4, nicht „%1“</translation>
    </message>
    <message>
        <source>zoom %1 does not fit this screen for this labyrinth; using %2</source>
        <translation>Vergrößerung %1 passt für dieses Labyrinth nicht auf den Bildschirm; es wird %2 verwendet</translation>
    </message>
</context>
<context>
    <name>vg::ui::BoardCanvas</name>
    <message>
        <source>Labyrinth</source>
        <translation>Labyrinth</translation>
    </message>
</context>
<context>
    <name>vg::ui::BoardNotice</name>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>vg::ui::CursorMark</name>
    <message>
        <source>Cursor</source>
        <translation>Zellcursor</translation>
    </message>
</context>
<context>
    <name>vg::ui::EditFeedbackLabel</name>
    <message>
        <source>Editor&apos;s verdict</source>
        <translation>Befund des Editors</translation>
    </message>
    <message>
        <source>What the labyrinth being drawn lacks, or its shortest escape</source>
        <translation>Was dem gezeichneten Labyrinth fehlt, oder sein kürzester Fluchtweg</translation>
    </message>
    <message>
        <source>Editor&apos;s verdict: %1</source>
        <translation>Befund des Editors: %1</translation>
    </message>
</context>
<context>
    <name>vg::ui::EditorMenu</name>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Clear Inner Walls</source>
        <translation>Innere Wände &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>&amp;Links-rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror &amp;Top-Bottom</source>
        <translation>&amp;Oben-unten spiegeln</translation>
    </message>
    <message>
        <source>&amp;Rotate a Quarter Turn</source>
        <translation>Um eine Vierteldrehung d&amp;rehen</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>&amp;Größe ändern...</translation>
    </message>
    <message>
        <source>&amp;Back to Editing</source>
        <translation>&amp;Zurück zum Bearbeiten</translation>
    </message>
    <message>
        <source>Show the &amp;Escape</source>
        <translation>Fluchtweg ze&amp;igen</translation>
    </message>
    <message>
        <source>Test &amp;From Here</source>
        <translation>Von &amp;hier testen</translation>
    </message>
</context>
<context>
    <name>vg::ui::EscapePathMark</name>
    <message>
        <source>The shortest escape</source>
        <translation>Der kürzeste Fluchtweg</translation>
    </message>
</context>
<context>
    <name>vg::ui::FileOptionsMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>S&amp;how Solution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
</context>
<context>
    <name>vg::ui::HintMark</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>vg::ui::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>After each of your moves, a pass included, the monster takes up to two steps, each by the same greedy rule: first it closes the distance across, to the left or right, if no wall is in the way; otherwise it closes the distance up or down, if no wall is in the way; otherwise it stands still. It never steps away from the hero and never walks around a wall: that is how you get away. When one of its steps ends on the hero, you are caught.</source>
        <translation>Nach jedem deiner Züge, auch nach dem Stehenbleiben, macht das Monster bis zu zwei Schritte, jeden nach derselben gierigen Regel: Zuerst verringert es den Abstand quer, nach links oder rechts, wenn keine Wand im Weg ist; sonst verringert es den Abstand nach oben oder unten, wenn keine Wand im Weg ist; sonst bleibt es stehen. Es geht nie vom Helden weg und nie um eine Wand herum: So entkommst du ihm. Endet einer seiner Schritte auf dem Helden, bist du gefangen.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>step</source>
        <translation>ein Schritt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>stay where you are (the monster still moves)</source>
        <translation>stehen bleiben (das Monster zieht trotzdem)</translation>
    </message>
    <message>
        <source>Backspace, %1</source>
        <translation>Rücktaste, %1</translation>
    </message>
    <message>
        <source>take the last move back</source>
        <translation>den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Enter, %1</source>
        <translation>Eingabetaste, %1</translation>
    </message>
    <message>
        <source>start the labyrinth again</source>
        <translation>das Labyrinth von vorn beginnen</translation>
    </message>
    <message>
        <source>make a move taken back again; a new move forgets the rest</source>
        <translation>einen zurückgenommenen Zug wieder machen; ein neuer Zug vergisst den Rest</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>step to the clicked neighbour cell; on the hero, stay</source>
        <translation>auf das angeklickte Nachbarfeld gehen; auf dem Helden stehen bleiben</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>frame the cell a shortest escape from here goes to first (the hero&apos;s own for a pass)</source>
        <translation>das Feld umrahmen, auf das ein kürzester Fluchtweg von hier zuerst führt (das Feld des Helden beim Stehenbleiben)</translation>
    </message>
    <message>
        <source>play that escape to the exit; its moves count as yours, as help</source>
        <translation>diesen Fluchtweg bis zum Ausgang spielen; seine Züge zählen als deine, als Hilfe</translation>
    </message>
    <message>
        <source>Escape, during Show Solution or the escape from here</source>
        <translation>Esc, während »Lösung zeigen« oder »Fluchtweg von hier« läuft</translation>
    </message>
    <message>
        <source>stop after the move being drawn; %1 then goes on one move at a time</source>
        <translation>nach dem gerade gezeichneten Zug anhalten; %1 geht dann Zug um Zug weiter</translation>
    </message>
    <message>
        <source>the levels window</source>
        <translation>das Fenster der Labyrinthe</translation>
    </message>
    <message>
        <source>continue with the first unsolved labyrinth</source>
        <translation>mit dem ersten ungelösten Labyrinth weitermachen</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Bild ab, Bild auf</translation>
    </message>
    <message>
        <source>the next or previous labyrinth of the folder</source>
        <translation>das nächste oder vorige Labyrinth des Ordners</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>edit the labyrinth</source>
        <translation>das Labyrinth bearbeiten</translation>
    </message>
    <message>
        <source>show the recorded solution</source>
        <translation>die aufgezeichnete Lösung zeigen</translation>
    </message>
    <message>
        <source>say where the hero, the monster and the exit are</source>
        <translation>sagen, wo Held, Monster und Ausgang sind</translation>
    </message>
    <message>
        <source>say which walls stand around the hero</source>
        <translation>sagen, welche Wände um den Helden stehen</translation>
    </message>
    <message>
        <source>%1, or Alt and a menu&apos;s underlined letter</source>
        <translation>%1, oder Alt und der unterstrichene Buchstabe eines Menüs</translation>
    </message>
    <message>
        <source>open the menus; Escape closes them</source>
        <translation>die Menüs öffnen; Esc schließt sie</translation>
    </message>
    <message>
        <source>Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q</source>
        <translation>Strg+N, Strg+O, Strg+S, Strg+Q</translation>
    </message>
    <message>
        <source>File: New, Open, Save, Exit</source>
        <translation>Datei: Neu, Öffnen, Speichern, Beenden</translation>
    </message>
    <message>
        <source>Ctrl++ (or Ctrl+=), Ctrl+-</source>
        <translation>Strg++ (oder Strg+=), Strg+-</translation>
    </message>
    <message>
        <source>zoom the board in or out</source>
        <translation>das Spielfeld vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4</source>
        <translation>Strg+1 bis Strg+4</translation>
    </message>
    <message>
        <source>show the board 1 to 4 times larger</source>
        <translation>das Spielfeld 1- bis 4-fach vergrößert zeigen</translation>
    </message>
    <message>
        <source>Resizing or maximising the window</source>
        <translation>Größe des Fensters ändern oder es maximieren</translation>
    </message>
    <message>
        <source>View, Animation</source>
        <translation>Ansicht, Animation</translation>
    </message>
    <message>
        <source>how fast the pieces slide: Slow, Normal, Fast, or Instant for no slide</source>
        <translation>wie schnell die Figuren gleiten: Langsam, Normal, Schnell oder Sofort ohne Gleiten</translation>
    </message>
    <message>
        <source>View, Theme</source>
        <translation>Ansicht, Darstellung</translation>
    </message>
    <message>
        <source>View, Reopen the last labyrinth at start</source>
        <translation>Ansicht, Letztes Labyrinth beim Start öffnen</translation>
    </message>
    <message>
        <source>start where you left off; a labyrinth left in mid-play always opens where it was left, and Enter starts it again</source>
        <translation>dort weitermachen, wo du aufgehört hast; ein mitten im Spiel verlassenes Labyrinth öffnet sich immer dort, wo du es verlassen hast, und die Eingabetaste beginnt es von vorn</translation>
    </message>
    <message>
        <source>In the editor (Options, Edit) a click near a cell&apos;s edge sets or takes away that wall; a click in a cell puts there the exit, monster or hero chosen under the board. %1 and %2 take presses back and forward. OK checks the labyrinth and starts play.</source>
        <translation>Im Editor (Optionen, Bearbeiten) setzt oder entfernt ein Klick nahe dem Rand eines Feldes diese Wand; ein Klick in ein Feld setzt dort den Ausgang, das Monster oder den Helden, der unter dem Spielfeld gewählt ist. %1 und %2 nehmen Klicks zurück und wiederholen sie. OK prüft das Labyrinth und beginnt das Spiel.</translation>
    </message>
    <message>
        <source>In Edit mode dragging from a wall draws or takes away every wall the pointer crosses, as one step of undo; the outer wall never changes. The line under the palette tells what the labyrinth lacks, or its shortest escape and rating. The Editor menu:</source>
        <translation>Im Editormodus zieht oder entfernt Ziehen von einer Wand aus jede Wand, über die der Zeiger fährt, als ein Schritt zum Zurücknehmen; die äußere Wand ändert sich nie. Die Zeile unter der Palette sagt, was dem Labyrinth fehlt, oder sein kürzester Fluchtweg und seine Bewertung. Das Menü Editor:</translation>
    </message>
    <message>
        <source>Test: play it from the start; %1 again, or Options, Edit, goes back to editing with its undo</source>
        <translation>Testen: von vorn spielen; noch einmal %1 oder Optionen, Bearbeiten, geht mit seinem Rückgängig zurück zum Bearbeiten</translation>
    </message>
    <message>
        <source>undo and redo an edit</source>
        <translation>eine Änderung zurücknehmen und wiederholen</translation>
    </message>
    <message>
        <source>clear every inner wall</source>
        <translation>alle inneren Wände entfernen</translation>
    </message>
    <message>
        <source>mirror left to right, top to bottom</source>
        <translation>links-rechts, oben-unten spiegeln</translation>
    </message>
    <message>
        <source>rotate a quarter turn clockwise</source>
        <translation>eine Vierteldrehung im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>resize, keeping the labyrinth</source>
        <translation>die Größe ändern und das Labyrinth behalten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>rows x columns of the labyrinth</source>
        <translation>Zeilen x Spalten des Labyrinths</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>the moves made so far; while Show Solution runs, the solution&apos;s</source>
        <translation>die bisher gemachten Züge; während Lösung zeigen läuft, die der Lösung</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>the length of the recorded solution, or &quot;no&quot;</source>
        <translation>die Länge der aufgezeichneten Lösung, oder „nein“</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Play, Edit, Exit (escaped) or Dead-end (caught)</source>
        <translation>Spiel, Editor, Frei oder Gefangen</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>The monster</source>
        <translation>Das Monster</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>The view</source>
        <translation>Die Ansicht</translation>
    </message>
    <message>
        <source>Making labyrinths</source>
        <translation>Labyrinthe bauen</translation>
    </message>
    <message>
        <source>The status bar, from the left</source>
        <translation>Die Statusleiste, von links</translation>
    </message>
    <message>
        <source>How to play the game</source>
        <translation>Wie man das Spiel spielt</translation>
    </message>
    <message>
        <source>Rules, keys and status panels</source>
        <translation>Regeln, Tasten und Statusfelder</translation>
    </message>
    <message>
        <source>the board grows or shrinks to fit it; a labyrinth too large for the screen is shown smaller, whole</source>
        <translation>das Spielfeld wächst oder schrumpft mit; ein Labyrinth, das zu groß für den Bildschirm ist, wird kleiner und ganz gezeigt</translation>
    </message>
    <message>
        <source>Classic, the original pictures, or Smooth, sharp at any size</source>
        <translation>Klassisch, die ursprünglichen Bilder, oder Glatt, scharf in jeder Größe</translation>
    </message>
    <message>
        <source>View, Colours</source>
        <translation>Ansicht, Farben</translation>
    </message>
    <message>
        <source>as the desktop (Smooth turns dark on a dark desktop, Classic stays white), light, or dark (Classic too, white on black)</source>
        <translation>wie die Arbeitsfläche (Glatt wird auf einer dunklen Arbeitsfläche dunkel, Klassisch bleibt weiß), hell oder dunkel (auch Klassisch, weiß auf schwarz)</translation>
    </message>
    <message>
        <source>save while editing, after OK&apos;s checks, with the shortest escape as the solution; a labyrinth that has its file is saved there without the dialog</source>
        <translation>beim Bearbeiten speichern, nach den Prüfungen von OK, mit dem kürzesten Fluchtweg als Lösung; ein Labyrinth mit eigener Datei wird ohne Dialog dort gespeichert</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the editor&apos;s cell cursor</source>
        <translation>den Zellcursor des Editors bewegen</translation>
    </message>
    <message>
        <source>Shift+Arrows</source>
        <translation>Umschalt+Pfeiltasten</translation>
    </message>
    <message>
        <source>set or take away the wall on that side of the cursor&apos;s cell</source>
        <translation>die Wand auf dieser Seite der Cursorzelle setzen oder wegnehmen</translation>
    </message>
    <message>
        <source>place the hero, the monster or the exit at the cursor (the exit on the rim nearest it)</source>
        <translation>den Helden, das Monster oder den Ausgang am Cursor setzen (den Ausgang auf den nächsten Rand)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulatortaste</translation>
    </message>
    <message>
        <source>to the palette&apos;s pictures and OK; Space chooses the tool</source>
        <translation>zu den Bildern der Palette und zu OK; die Leertaste wählt das Werkzeug</translation>
    </message>
    <message>
        <source>Show the Escape: its path drawn over the board until the next edit</source>
        <translation>Fluchtweg zeigen: über dem Brett eingezeichnet, bis zur nächsten Änderung</translation>
    </message>
    <message>
        <source>Test From Here: play the pieces where they stand, without OK&apos;s question</source>
        <translation>Von hier testen: die Figuren spielen, wo sie stehen, ohne die Frage von OK</translation>
    </message>
    <message>
        <source>Drag a piece</source>
        <translation>Eine Figur ziehen</translation>
    </message>
    <message>
        <source>the hero, the monster or the exit moves to the empty cell where it is let go (the exit along the rim), as one step of undo</source>
        <translation>der Held, das Monster oder der Ausgang rückt auf das leere Feld, wo er losgelassen wird (der Ausgang am Rand entlang), als ein Schritt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Lead the hero (the light green figure) out through the door in the outer wall before the monster (the dark red one with horns) catches him.</source>
        <translation>Führe den Helden (die hellgrüne Figur) durch die Tür in der Außenwand hinaus, bevor ihn das Monster (das dunkelrote mit Hörnern) fängt.</translation>
    </message>
    <message>
        <source>Lead the hero (the green disc marked T) out through the gap marked EXIT in the outer wall before the monster (the black disc marked M) catches him.</source>
        <translation>Führe den Helden (die grüne Scheibe mit dem T) durch die mit EXIT bezeichnete Lücke in der Außenwand hinaus, bevor ihn das Monster (die schwarze Scheibe mit dem M) fängt.</translation>
    </message>
    <message>
        <source>Alt+Arrows</source>
        <translation>Alt+Pfeiltasten</translation>
    </message>
    <message>
        <source>move the review cursor over the cells without moving the hero; each cell is said</source>
        <translation>den Erkundungscursor über die Felder bewegen, ohne den Helden zu bewegen; jedes Feld wird angesagt</translation>
    </message>
    <message>
        <source>put the review cursor on the hero, the monster (its walls said) or the cell in front of the exit</source>
        <translation>den Erkundungscursor auf den Helden, das Monster (mit seinen Wänden) oder das Feld vor dem Ausgang setzen</translation>
    </message>
</context>
<context>
    <name>vg::ui::Journey</name>
    <message>
        <source>Caught! Backspace takes the move back, Enter starts again.</source>
        <translation>Gefangen! Die Rücktaste nimmt den Zug zurück, die Eingabetaste beginnt von vorn.</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>keiner aufgezeichnet</translation>
    </message>
    <message>
        <source>Escaped in 1 move!</source>
        <translation>In 1 Zug entkommen!</translation>
    </message>
    <message numerus="yes">
        <source>Escaped in %n moves!</source>
        <translation>
            <numerusform>In %n Zug entkommen!</numerusform>
            <numerusform>In %n Zügen entkommen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortest known escape: %1. Your best: %2.</source>
        <translation>Kürzester bekannter Fluchtweg: %1. Dein Bestwert: %2.</translation>
    </message>
    <message>
        <source>Next labyrinth: %1</source>
        <translation>Nächstes Labyrinth: %1</translation>
    </message>
    <message>
        <source>The last labyrinth of the folder. Levels: %1</source>
        <translation>Das letzte Labyrinth des Ordners. Labyrinthe: %1</translation>
    </message>
    <message>
        <source>File &gt; Open or Levels &gt; Continue (%1) to play.</source>
        <translation>Datei &gt; Öffnen oder Labyrinthe &gt; Weiter (%1) zum Spielen.</translation>
    </message>
    <message>
        <source>Every labyrinth of the pack is solved.</source>
        <translation>Jedes Labyrinth der Sammlung ist gelöst.</translation>
    </message>
    <message>
        <source>No labyrinths in %1.</source>
        <translation>Keine Labyrinthe in %1.</translation>
    </message>
    <message>
        <source>This is the last labyrinth of the folder.</source>
        <translation>Dies ist das letzte Labyrinth des Ordners.</translation>
    </message>
    <message>
        <source>This is the first labyrinth of the folder.</source>
        <translation>Dies ist das erste Labyrinth des Ordners.</translation>
    </message>
    <message>
        <source>The labyrinth %1 is no longer there; it is taken off the recent files.</source>
        <translation>Das Labyrinth %1 ist nicht mehr da; es wird aus den zuletzt geöffneten Dateien genommen.</translation>
    </message>
    <message>
        <source>Resumed at move %1 — Enter starts again</source>
        <translation>Fortgesetzt bei Zug %1 — die Eingabetaste beginnt von vorn</translation>
    </message>
    <message>
        <source>Your moves are the recorded solution now; the count starts again.</source>
        <translation>Deine Züge sind jetzt die aufgezeichnete Lösung; die Zählung beginnt von vorn.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2 of %3 — %4</source>
        <translation>%1 — %2 von %3 — %4</translation>
    </message>
    <message numerus="yes">
        <source>A star is still to win for the fewest moves: the shortest escape takes %n moves.</source>
        <translation>
            <numerusform>Ein Stern ist noch zu gewinnen für die wenigsten Züge: der kürzeste Ausweg braucht %n Zug.</numerusform>
            <numerusform>Ein Stern ist noch zu gewinnen für die wenigsten Züge: der kürzeste Ausweg braucht %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>A star is still to win for an escape with no hint, no escape from here and no solution shown.</source>
        <translation>Ein Stern ist noch zu gewinnen für einen Ausweg ohne Hinweis, ohne Ausweg von hier und ohne gezeigte Lösung.</translation>
    </message>
    <message>
        <source>A star is still to win for the fewest moves: the shortest escape takes 1 move.</source>
        <translation>Ein Stern ist noch zu gewinnen für die wenigsten Züge: der kürzeste Ausweg braucht 1 Zug.</translation>
    </message>
</context>
<context>
    <name>vg::ui::LabyrinthCodeMenu</name>
    <message>
        <source>Copy Labyrinth &amp;Code</source>
        <translation>Labyrinth-&amp;Code kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Labyrinth Code</source>
        <translation>Labyrinth-Code e&amp;infügen</translation>
    </message>
    <message>
        <source>The labyrinth&apos;s code is on the clipboard.</source>
        <translation>Der Code des Labyrinths ist in der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>vg::ui::LabyrinthFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Parent folder (Alt+Up)</source>
        <translation>Übergeordneter Ordner (Alt+Hoch)</translation>
    </message>
    <message>
        <source>Parent folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll sie ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>vg::ui::LevelsMenu</name>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Labyrinthe</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Labyrinthe...</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Next Labyrinth</source>
        <translation>&amp;Nächstes Labyrinth</translation>
    </message>
    <message>
        <source>&amp;Previous Labyrinth</source>
        <translation>&amp;Voriges Labyrinth</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>Zug wiede&amp;rholen</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Neu &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Escape from Here</source>
        <translation>&amp;Fluchtweg von hier</translation>
    </message>
    <message>
        <source>Record &amp;Shortest Escape</source>
        <translation>Kürzesten Fluchtweg &amp;aufzeichnen</translation>
    </message>
    <message>
        <source>Random L&amp;abyrinth...</source>
        <translation>Zufälliges Labyrint&amp;h...</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>Änderung &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Re&amp;do Edit</source>
        <translation>Änderung wiede&amp;rholen</translation>
    </message>
</context>
<context>
    <name>vg::ui::LevelsWindow</name>
    <message>
        <source>Levels</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Labyrinth</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Dein Bestwert</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Labyrinths</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Progress in the folder</source>
        <translation>Fortschritt im Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n von 3 Sternen</numerusform>
            <numerusform>%n von 3 Sternen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 solved, %3 of %4 stars</source>
        <translation>%1 von %2 gelöst, %3 von %4 Sternen</translation>
    </message>
</context>
<context>
    <name>vg::ui::LostWayWarning</name>
    <message>
        <source>Warn When the Way Out Is &amp;Lost</source>
        <translation>Warnen, wenn der Ausweg &amp;verloren ist</translation>
    </message>
</context>
<context>
    <name>vg::ui::PaletteRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit tool</source>
        <translation>Werkzeug Ausgang</translation>
    </message>
    <message>
        <source>Monster tool</source>
        <translation>Werkzeug Monster</translation>
    </message>
    <message>
        <source>Hero tool</source>
        <translation>Werkzeug Held</translation>
    </message>
</context>
<context>
    <name>vg::ui::Progress</name>
    <message>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation>mit Hilfe gelöst</translation>
    </message>
</context>
<context>
    <name>vg::ui::QtDialogs</name>
    <message>
        <source>Вантор и Грусвальд</source>
        <translation>Vantor und Grusvald</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>vg::ui::RandomLabyrinthForm</name>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Random Labyrinth</source>
        <translation>Zufälliges Labyrinth</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>Sch&amp;wierigkeit:</translation>
    </message>
    <message>
        <source>Shortest &amp;escape:</source>
        <translation>&amp;Kürzester Fluchtweg:</translation>
    </message>
    <message>
        <source>&amp;Walls, %:</source>
        <translation>Wän&amp;de, %:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>S&amp;tartwert:</translation>
    </message>
    <message>
        <source>Shortest escape, at least</source>
        <translation>Kürzester Fluchtweg, mindestens</translation>
    </message>
    <message>
        <source>Shortest escape, at most</source>
        <translation>Kürzester Fluchtweg, höchstens</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>The same labyrinth from the command line:</source>
        <translation>Dasselbe Labyrinth von der Befehlszeile:</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Ratings of the difficulty</source>
        <translation>Bewertungen der Schwierigkeit</translation>
    </message>
    <message>
        <source>rated %1 to %2</source>
        <translation>bewertet %1 bis %2</translation>
    </message>
    <message>
        <source>Run %1 of %2</source>
        <translation>Durchlauf %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>the closest so far: escape in %n moves, rated %1</source>
        <translation>
            <numerusform>das nächste bisher: Fluchtweg in %n Zug, bewertet %1</numerusform>
            <numerusform>das nächste bisher: Fluchtweg in %n Zügen, bewertet %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No labyrinth with an escape was found; try other walls or another seed.</source>
        <translation>Es wurde kein Labyrinth mit einem Fluchtweg gefunden; versuche andere Wände oder einen anderen Startwert.</translation>
    </message>
    <message>
        <source>No labyrinth rated %1 to %2 was found; the closest was rated %3.</source>
        <translation>Es wurde kein Labyrinth mit einer Bewertung von %1 bis %2 gefunden; das nächste war mit %3 bewertet.</translation>
    </message>
    <message>
        <source>No labyrinth between %1 and %2 moves</source>
        <translation>Kein Labyrinth mit %1 bis %2 Zügen</translation>
    </message>
    <message>
        <source>%1; the longest found: %2</source>
        <translation>%1; das längste gefundene: %2</translation>
    </message>
    <message>
        <source>%1; the shortest found: %2</source>
        <translation>%1; das kürzeste gefundene: %2</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Each run its own family, drawn from its seed</source>
        <translation>Jeder Lauf seine eigene Art, aus seinem Startwert gezogen</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>Verstreut</translation>
    </message>
    <message>
        <source>Walls scattered at random</source>
        <translation>Zufällig verstreute Wände</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>A corridor maze with a few loops</source>
        <translation>Ein Gewirr aus Gängen mit einigen Schleifen</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Rooms divided by walls with doors</source>
        <translation>Räume, durch Wände mit Türen getrennt</translation>
    </message>
    <message>
        <source>Pillars</source>
        <translation>Säulen</translation>
    </message>
    <message>
        <source>A hall of short pillars in a regular grid</source>
        <translation>Eine Halle kurzer Säulen in regelmäßigem Raster</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Halle</translation>
    </message>
    <message>
        <source>An open hall with a few long walls</source>
        <translation>Eine offene Halle mit einigen langen Wänden</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Walls wound round the middle, with gaps</source>
        <translation>Wände um die Mitte gewunden, mit Lücken</translation>
    </message>
    <message>
        <source>Open in the &amp;editor</source>
        <translation>Im Editor ö&amp;ffnen</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>St&amp;il:</translation>
    </message>
</context>
<context>
    <name>vg::ui::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read; what you do in this run is remembered until the game closes.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden; was du in diesem Lauf tust, wird nur bis zum Schließen des Spiels gemerkt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: it is larger than 4 MiB. What you do in this run is remembered until the game closes.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: sie ist größer als 4 MiB. Was du in diesem Lauf tust, wird nur bis zum Schließen des Spiels gemerkt.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read completely and is left as it is; what you do in this run is remembered until the game closes.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden und bleibt, wie sie ist; was du in diesem Lauf tust, wird nur bis zum Schließen des Spiels gemerkt.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read completely; it is kept as %2, and the game goes on with what it could read.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden; sie wird als %2 aufbewahrt, und das Spiel macht mit dem weiter, was es lesen konnte.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. What you do in this run is remembered until the game closes.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: %2. Was du in diesem Lauf tust, wird nur bis zum Schließen des Spiels gemerkt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2. What you do in this run is remembered until the game closes.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2. Was du in diesem Lauf tust, wird nur bis zum Schließen des Spiels gemerkt.</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>There is no settings file, but %1 holds what an earlier run kept aside. Restore your progress and settings from it?</source>
        <translation>Es gibt keine Einstellungsdatei, aber %1 enthält, was ein früherer Lauf beiseitegelegt hat. Fortschritt und Einstellungen daraus wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>vg::ui::SoundSwitch</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
</context>
<context>
    <name>vg::ui::StatusPanels</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The labyrinth&apos;s size: rows x columns inside the outer wall</source>
        <translation>Die Größe des Labyrinths: Zeilen x Spalten innerhalb der Außenwand</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>The moves made since the start; during Show Solution, the solution&apos;s moves</source>
        <translation>Die Züge seit dem Start; während Lösung zeigen die Züge der Lösung</translation>
    </message>
    <message>
        <source>Shortest escape</source>
        <translation>Kürzester Fluchtweg</translation>
    </message>
    <message>
        <source>The moves of the recorded solution, the shortest escape known, or &quot;no&quot; when none is recorded</source>
        <translation>Die Züge der aufgezeichneten Lösung, des kürzesten bekannten Fluchtwegs, oder „nein“, wenn keine aufgezeichnet ist</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Play, Edit, Exit (escaped) or Dead-end (caught)</source>
        <translation>Spiel, Editor, Frei oder Gefangen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A status panel to a screen reader: its name, then the whole text it shows (&quot;Moves: 4&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>vg::ui::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Vantor and Grusvald by:</source>
        <translation>Vantor und Grusvald von:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Vantor and Grusvald team </source>
        <translation> Das Team von Vantor und Grusvald </translation>
    </message>
</context>
<context>
    <name>vg::ui::TMainForm</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Describe the Board</source>
        <translation>Spielfeld &amp;beschreiben</translation>
    </message>
    <message>
        <source>&amp;Walls Around the Hero</source>
        <translation>&amp;Wände um den Helden</translation>
    </message>
    <message>
        <source>Testing: %1 goes back to editing.</source>
        <translation>Test: %1 geht zurück zum Bearbeiten.</translation>
    </message>
    <message numerus="yes">
        <source>A new labyrinth, rated %1: its shortest escape takes %n moves.</source>
        <translation>
            <numerusform>Ein neues Labyrinth, bewertet %1: sein kürzester Fluchtweg braucht %n Zug.</numerusform>
            <numerusform>Ein neues Labyrinth, bewertet %1: sein kürzester Fluchtweg braucht %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replaying: Esc stops it.</source>
        <translation>Wiedergabe läuft: Esc hält sie an.</translation>
    </message>
    <message>
        <source>Replay stopped: %1 plays the next move, Enter starts again.</source>
        <translation>Wiedergabe angehalten: %1 spielt den nächsten Zug, die Eingabetaste beginnt von vorn.</translation>
    </message>
    <message>
        <source>The replay is over. Enter starts again.</source>
        <translation>Die Wiedergabe ist zu Ende. Die Eingabetaste beginnt von vorn.</translation>
    </message>
    <message>
        <source>The hero cannot go that way.</source>
        <translation>Der Held kann nicht in diese Richtung.</translation>
    </message>
    <message>
        <source>Review Cursor to the &amp;Hero</source>
        <translation>Erkundungscursor zum &amp;Helden</translation>
    </message>
    <message>
        <source>Review Cursor to the &amp;Monster</source>
        <translation>Erkundungscursor zum &amp;Monster</translation>
    </message>
    <message>
        <source>Review Cursor to the E&amp;xit</source>
        <translation>Erkundungscursor zum A&amp;usgang</translation>
    </message>
</context>
<context>
    <name>vg::ui::TSizeForm</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>&amp;Keep the labyrinth</source>
        <translation>Labyrinth &amp;behalten</translation>
    </message>
    <message>
        <source>Keep the labyrinth</source>
        <translation>Labyrinth behalten</translation>
    </message>
    <message>
        <source>Resize the labyrinth being edited instead of starting an empty one</source>
        <translation>Die Größe des bearbeiteten Labyrinths ändern, statt ein leeres zu beginnen</translation>
    </message>
</context>
<context>
    <name>vg::ui::ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Vergrößerung &amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>S&amp;ofort</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Glatt</translation>
    </message>
    <message>
        <source>&amp;Reopen the last labyrinth at start</source>
        <translation>Letztes Labyrinth beim Start &amp;öffnen</translation>
    </message>
    <message>
        <source>Co&amp;lours</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>Wie die &amp;Arbeitsfläche</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Zoom &amp;1x, shown smaller to fit the screen</source>
        <translation>Vergrößerung &amp;1x, kleiner gezeigt, damit es auf den Bildschirm passt</translation>
    </message>
</context>
</TS>
