<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Where is Vantor?</source>
        <translation>Где Вантор?</translation>
    </message>
    <message>
        <source>Exit not found!!!</source>
        <translation>Выход не найден!!!</translation>
    </message>
    <message>
        <source>From who run away?</source>
        <translation>От кого убегать?</translation>
    </message>
    <message>
        <source>Error File!!!</source>
        <translation>Ошибка в файле!!!</translation>
    </message>
    <message>
        <source>oi oi oi</source>
        <translation>ой ой ой</translation>
    </message>
    <message>
        <source>ou nou!</source>
        <translation>о нет!</translation>
    </message>
    <message>
        <source>Find solution!</source>
        <translation>Решение найдено!</translation>
    </message>
    <message>
        <source>Find better solution!</source>
        <translation>Найдено лучшее решение!</translation>
    </message>
    <message>
        <source>            Save labirint and solution?</source>
        <translation>            Оставить лабиринт и решение?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Сохранить решение?</translation>
    </message>
    <message>
        <source>Vantor and Grusvald</source>
        <translation>Вантор и Грусвальд</translation>
    </message>
    <message>
        <source>Всего %1 вершин.
Глубина дерева=%2</source>
        <translation>Всего %1 вершин.
Глубина дерева=%2</translation>
    </message>
    <message numerus="yes">
        <source>Решение в %Ln ходов.</source>
        <translation>
            <numerusform>Решение в %Ln ход.</numerusform>
            <numerusform>Решение в %Ln хода.</numerusform>
            <numerusform>Решение в %Ln ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Решения нет.</source>
        <translation>Решения нет.</translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one hero, it holds %1.</source>
        <translation>Решить нельзя: в лабиринте должен быть ровно один герой, а их %1.</translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one monster, it holds %1.</source>
        <translation>Решить нельзя: в лабиринте должен быть ровно один монстр, а их %1.</translation>
    </message>
    <message>
        <source>Cannot solve: the labyrinth must hold exactly one exit, it holds %1.</source>
        <translation>Решить нельзя: в лабиринте должен быть ровно один выход, а их %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Dead-end</source>
        <translation>Пойман</translation>
    </message>
    <message>
        <source>Dead-End</source>
        <translation>Пойман!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Сбежал</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>This labyrinth has no escape. Play it anyway?</source>
        <translation>Из этого лабиринта нет побега. Всё равно играть?</translation>
    </message>
    <message>
        <source>No escape from here: take moves back</source>
        <translation>Отсюда побега нет: отмените ходы</translation>
    </message>
    <message>
        <source>This labyrinth has no escape.</source>
        <translation>Из этого лабиринта нет побега.</translation>
    </message>
    <message numerus="yes">
        <source>The shortest escape takes %Ln moves; the recorded solution is not longer.</source>
        <translation>
            <numerusform>Кратчайший побег занимает %Ln ход; записанное решение не длиннее.</numerusform>
            <numerusform>Кратчайший побег занимает %Ln хода; записанное решение не длиннее.</numerusform>
            <numerusform>Кратчайший побег занимает %Ln ходов; записанное решение не длиннее.</numerusform>
        </translation>
    </message>
    <message>
        <source>no hero</source>
        <translation>нет героя</translation>
    </message>
    <message>
        <source>no monster</source>
        <translation>нет монстра</translation>
    </message>
    <message>
        <source>no exit</source>
        <translation>нет выхода</translation>
    </message>
    <message numerus="yes">
        <source>%Ln heroes</source>
        <translation>
            <numerusform>%Ln герой</numerusform>
            <numerusform>%Ln героя</numerusform>
            <numerusform>%Ln героев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln monsters</source>
        <translation>
            <numerusform>%Ln монстр</numerusform>
            <numerusform>%Ln монстра</numerusform>
            <numerusform>%Ln монстров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln exits</source>
        <translation>
            <numerusform>%Ln выход</numerusform>
            <numerusform>%Ln выхода</numerusform>
            <numerusform>%Ln выходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>escape in %Ln</source>
        <translation>
            <numerusform>побег за %Ln ход</numerusform>
            <numerusform>побег за %Ln хода</numerusform>
            <numerusform>побег за %Ln ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>no escape</source>
        <translation>побега нет</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>это канал, а не файл</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>the file size limit was reached</source>
        <translation>достигнут предел размера файла</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути — не папка</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>слишком много символических ссылок</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>the device reported an error</source>
        <translation>устройство сообщило об ошибке</translation>
    </message>
    <message>
        <source>another user&apos;s link in a shared folder, not followed</source>
        <translation>ссылка другого пользователя в общей папке, по ней не переходим</translation>
    </message>
    <message>
        <source>larger than any labyrinth (%1 bytes)</source>
        <translation>больше любого лабиринта (%1 байт)</translation>
    </message>
    <message>
        <source>larger than any labyrinth (more than %1 bytes)</source>
        <translation>больше любого лабиринта (более %1 байт)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Ошибка проверки диапазона</translation>
    </message>
    <message>
        <source>Labyrinth size %1 is out of range: rows and columns must be %2 to %3</source>
        <translation>Размер лабиринта %1 вне допустимого: строк и столбцов должно быть от %2 до %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудно</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Дьявольски</translation>
    </message>
    <message>
        <source>Rows and columns must be 1 to %1</source>
        <translation>Строк и столбцов должно быть от 1 до %1</translation>
    </message>
    <message>
        <source>A 1 by 1 interior has no room for two pieces</source>
        <translation>В поле 1 на 1 нет места для двух фигур</translation>
    </message>
    <message>
        <source>The least number of moves must be at least 1</source>
        <translation>Наименьшее число ходов должно быть не меньше 1</translation>
    </message>
    <message>
        <source>The greatest number of moves must not be less than the least</source>
        <translation>Наибольшее число ходов не должно быть меньше наименьшего</translation>
    </message>
    <message>
        <source>The share of walls must be 0 to 100 percent</source>
        <translation>Доля стен должна быть от 0 до 100 процентов</translation>
    </message>
    <message>
        <source>Saved; this labyrinth has no escape yet</source>
        <translation>Сохранено; из этого лабиринта пока нет побега</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Кошмар</translation>
    </message>
    <message>
        <source>rating %1 %2</source>
        <translation>сложность %1 %2</translation>
    </message>
    <message>
        <source>The rating must run from a low to a high end within 1.0 to 10.0</source>
        <translation>Сложность должна идти от нижней границы к верхней в пределах от 1,0 до 10,0</translation>
    </message>
    <message>
        <source>File › Open</source>
        <translation>Файл › Открыть</translation>
    </message>
    <message>
        <source>Levels › Continue</source>
        <translation>Уровни › Продолжить</translation>
    </message>
    <message>
        <source>No labyrinth to solve: open one with %1 or %2</source>
        <translation>Нет лабиринта для решения: откройте его через %1 или %2</translation>
    </message>
    <message>
        <source>Caught: %1 takes the move back, %2 starts again</source>
        <translation>Пойман: %1 отменяет ход, %2 начинает заново</translation>
    </message>
    <message>
        <source>Escaped: %1 starts again</source>
        <translation>Сбежал! %1 начинает заново</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>the file changed while it was opened</source>
        <translation>файл изменился, пока его открывали</translation>
    </message>
    <message>
        <source>The most moves in a row without a decision must be at least 0</source>
        <translation>Наибольшее число ходов подряд без решения должно быть не меньше 0</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>имя файла не указано</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Labyrinth of %1 rows and %2 columns.</source>
        <translation>Лабиринт: строк — %1, столбцов — %2.</translation>
    </message>
    <message>
        <source>Play mode.</source>
        <translation>Режим игры.</translation>
    </message>
    <message>
        <source>Edit mode.</source>
        <translation>Режим правки.</translation>
    </message>
    <message>
        <source>The hero is caught.</source>
        <translation>Герой пойман.</translation>
    </message>
    <message>
        <source>The hero has escaped.</source>
        <translation>Герой сбежал.</translation>
    </message>
    <message>
        <source>No hero.</source>
        <translation>Героя нет.</translation>
    </message>
    <message>
        <source>Hero at row %1, column %2.</source>
        <translation>Герой: строка %1, столбец %2.</translation>
    </message>
    <message>
        <source>Monster at row %1, column %2.</source>
        <translation>Монстр: строка %1, столбец %2.</translation>
    </message>
    <message>
        <source>No monster.</source>
        <translation>Монстра нет.</translation>
    </message>
    <message>
        <source>No exit.</source>
        <translation>Выхода нет.</translation>
    </message>
    <message>
        <source>Moved up.</source>
        <translation>Шаг вверх.</translation>
    </message>
    <message>
        <source>Moved down.</source>
        <translation>Шаг вниз.</translation>
    </message>
    <message>
        <source>Moved left.</source>
        <translation>Шаг влево.</translation>
    </message>
    <message>
        <source>Moved right.</source>
        <translation>Шаг вправо.</translation>
    </message>
    <message>
        <source>Stayed where you are.</source>
        <translation>Стоим на месте.</translation>
    </message>
    <message>
        <source>Blocked.</source>
        <translation>Путь закрыт.</translation>
    </message>
    <message>
        <source>Blocked by a wall.</source>
        <translation>Мешает стена.</translation>
    </message>
    <message>
        <source>Blocked by the monster.</source>
        <translation>Мешает монстр.</translation>
    </message>
    <message>
        <source>Caught by the monster.</source>
        <translation>Монстр поймал героя.</translation>
    </message>
    <message>
        <source>Escaped in 1 move.</source>
        <translation>Сбежал за 1 ход.</translation>
    </message>
    <message numerus="yes">
        <source>Escaped in %Ln moves.</source>
        <translation>
            <numerusform>Сбежал за %Ln ход.</numerusform>
            <numerusform>Сбежал за %Ln хода.</numerusform>
            <numerusform>Сбежал за %Ln ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Ход отменён.</translation>
    </message>
    <message>
        <source>Started again.</source>
        <translation>Начато заново.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>Открыт лабиринт %1.</translation>
    </message>
    <message>
        <source>New labyrinth.</source>
        <translation>Новый лабиринт.</translation>
    </message>
    <message>
        <source>No walls around the hero.</source>
        <translation>Вокруг героя нет стен.</translation>
    </message>
    <message>
        <source>Walls on every side.</source>
        <translation>Стены со всех сторон.</translation>
    </message>
    <message>
        <source>Caught at row %1, column %2.</source>
        <translation>Пойман: строка %1, столбец %2.</translation>
    </message>
    <message>
        <source>Hint: stay where you are.</source>
        <translation>Подсказка: стойте на месте.</translation>
    </message>
    <message>
        <source>Hint: up.</source>
        <translation>Подсказка: вверх.</translation>
    </message>
    <message>
        <source>Hint: down.</source>
        <translation>Подсказка: вниз.</translation>
    </message>
    <message>
        <source>Hint: left.</source>
        <translation>Подсказка: влево.</translation>
    </message>
    <message>
        <source>Hint: right.</source>
        <translation>Подсказка: вправо.</translation>
    </message>
    <message numerus="yes">
        <source>escape in %Ln (the only one)</source>
        <translation>
            <numerusform>побег за %Ln ход (единственный)</numerusform>
            <numerusform>побег за %Ln хода (единственный)</numerusform>
            <numerusform>побег за %Ln ходов (единственный)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln equal escapes</source>
        <translation>
            <numerusform>%Ln равный побег</numerusform>
            <numerusform>%Ln равных побега</numerusform>
            <numerusform>%Ln равных побегов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %Ln equal escapes</source>
        <translation>
            <numerusform>не меньше %Ln равного побега</numerusform>
            <numerusform>не меньше %Ln равных побегов</numerusform>
            <numerusform>не меньше %Ln равных побегов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: escape %2 → %3, rating %4 → %5</source>
        <translation>%1: побег %2 → %3, оценка %4 → %5</translation>
    </message>
    <message>
        <source>%1: escape %2 → none</source>
        <translation>%1: побег %2 → нет</translation>
    </message>
    <message>
        <source>walls cleared</source>
        <translation>стены убраны</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>отражён</translation>
    </message>
    <message>
        <source>rotated</source>
        <translation>повёрнут</translation>
    </message>
    <message>
        <source>resized</source>
        <translation>размер изменён</translation>
    </message>
    <message>
        <source>the resize dropped the hero</source>
        <translation>изменение размера убрало героя</translation>
    </message>
    <message>
        <source>the resize dropped the monster</source>
        <translation>изменение размера убрало монстра</translation>
    </message>
    <message>
        <source>the resize dropped the exit</source>
        <translation>изменение размера убрало выход</translation>
    </message>
    <message>
        <source>the recorded solution no longer escapes</source>
        <translation>записанное решение больше не ведёт к побегу</translation>
    </message>
    <message numerus="yes">
        <source>The shortest escape is drawn on the board: %Ln moves.</source>
        <translation>
            <numerusform>Кратчайший побег нарисован на поле: %Ln ход.</numerusform>
            <numerusform>Кратчайший побег нарисован на поле: %Ln хода.</numerusform>
            <numerusform>Кратчайший побег нарисован на поле: %Ln ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no escape to show.</source>
        <translation>Нет побега, который можно показать.</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: a chapter is FIRST-LAST (two digits each), a tab, its title, a tab and its idea</source>
        <translation>chapters.txt, строка %1: глава — это ПЕРВЫЙ-ПОСЛЕДНИЙ (по две цифры), табуляция, её название, табуляция и её идея</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: the chapter&apos;s last level comes before its first</source>
        <translation>chapters.txt, строка %1: последний уровень главы идёт раньше её первого</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: the chapter begins before the one above it</source>
        <translation>chapters.txt, строка %1: глава начинается раньше главы над ней</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: level %2 is already in the chapter above</source>
        <translation>chapters.txt, строка %1: уровень %2 уже входит в главу выше</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: level %2 is in no chapter, between this one and the one above</source>
        <translation>chapters.txt, строка %1: уровень %2 не входит ни в одну главу, между этой и главой выше</translation>
    </message>
    <message>
        <source>chapters.txt, line %1: the chapter names level %2, which the folder does not hold</source>
        <translation>chapters.txt, строка %1: глава называет уровень %2, которого нет в папке</translation>
    </message>
    <message>
        <source>chapters.txt: no chapter holds %1</source>
        <translation>chapters.txt: ни одна глава не содержит %1</translation>
    </message>
    <message>
        <source>Two levels are numbered %1</source>
        <translation>Два уровня имеют номер %1</translation>
    </message>
    <message>
        <source>New chapter, %1: %2</source>
        <translation>Новая глава, %1: %2</translation>
    </message>
    <message>
        <source>No way out from here any more: %1 takes the move back</source>
        <translation>Отсюда выхода больше нет: %1 отменяет ход</translation>
    </message>
    <message>
        <source>No labyrinth code found</source>
        <translation>Код лабиринта не найден</translation>
    </message>
    <message>
        <source>The labyrinth code is cut short or has a character too many</source>
        <translation>Код лабиринта обрезан или содержит лишний символ</translation>
    </message>
    <message>
        <source>The labyrinth code cannot hold &quot;%1&quot; (character %2)</source>
        <translation>В коде лабиринта не может быть &quot;%1&quot; (символ %2)</translation>
    </message>
    <message>
        <source>Exit up from column %1.</source>
        <extracomment>Where the exit lies: the direction to step from the cell of the labyrinth&apos;s edge in that column or row</extracomment>
        <translation>Выход вверх из столбца %1.</translation>
    </message>
    <message>
        <source>Exit down from column %1.</source>
        <translation>Выход вниз из столбца %1.</translation>
    </message>
    <message>
        <source>Exit left from row %1.</source>
        <translation>Выход влево из строки %1.</translation>
    </message>
    <message>
        <source>Exit right from row %1.</source>
        <translation>Выход вправо из строки %1.</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A side of a cell, the direction of a step (&quot;Walls up and left.&quot;, &quot;The exit is one step up.&quot;)</extracomment>
        <translation>сверху</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A side of a cell, the direction of a step</extracomment>
        <translation>снизу</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>A side of a cell, the direction of a step</extracomment>
        <translation>слева</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A side of a cell, the direction of a step</extracomment>
        <translation>справа</translation>
    </message>
    <message>
        <source>Wall %1.</source>
        <translation>Стена %1.</translation>
    </message>
    <message>
        <source>Walls %1.</source>
        <translation>Стены %1.</translation>
    </message>
    <message>
        <source>The exit is one step %1.</source>
        <translation>Выход рядом, %1.</translation>
    </message>
    <message>
        <source>The monster is one step %1.</source>
        <translation>Монстр рядом, %1.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <extracomment>A cell the review cursor or the editor&apos;s cursor is on: its row, its column, then what is said of it</extracomment>
        <translation>Строка %1, столбец %2: %3.</translation>
    </message>
    <message>
        <source>no walls</source>
        <translation>стен нет</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>стена %1</translation>
    </message>
    <message>
        <source>walls %1</source>
        <translation>стены %1</translation>
    </message>
    <message>
        <source>walls on every side</source>
        <translation>стены со всех сторон</translation>
    </message>
    <message>
        <source>hero here</source>
        <translation>здесь герой</translation>
    </message>
    <message>
        <source>monster here</source>
        <translation>здесь монстр</translation>
    </message>
    <message>
        <source>the hero caught here</source>
        <translation>здесь героя поймали</translation>
    </message>
    <message>
        <source>exit here</source>
        <translation>здесь выход</translation>
    </message>
    <message>
        <source>exit %1</source>
        <extracomment>The exit beside the cell, one step in the direction</extracomment>
        <translation>выход %1</translation>
    </message>
    <message>
        <source>Edge of the labyrinth.</source>
        <translation>Край лабиринта.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Open file…</source>
        <translation>Открыть файл…</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Drop a .lbr file to open it</source>
        <translation>Перетащите сюда файл .lbr, чтобы открыть его</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>Link in the address bar</source>
        <translation>Ссылка в адресной строке</translation>
    </message>
    <message>
        <source>Nothing to link to: open a labyrinth first</source>
        <translation>Нечего передать ссылкой: сначала откройте лабиринт</translation>
    </message>
    <message>
        <source>The link holds no labyrinth</source>
        <translation>В ссылке нет лабиринта</translation>
    </message>
    <message>
        <source>No level named %1</source>
        <translation>Нет уровня с именем %1</translation>
    </message>
    <message>
        <source>Wall tool</source>
        <translation>Инструмент «стена»</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>%1 could not be written in place, so it was downloaded</source>
        <translation>Не удалось записать %1 на место, поэтому файл скачан</translation>
    </message>
</context>
<context>
    <name>vantor</name>
    <message>
        <source>Puzzle - Maze - Game</source>
        <translation>Головоломка - Лабиринт - Игра</translation>
    </message>
    <message>
        <source>Show the board at zoom N, 1 to 4 (as far as the screen allows); remembered for the next start.</source>
        <translation>Показать поле в масштабе N, от 1 до 4 (насколько позволяет экран); запоминается и для следующих запусков.</translation>
    </message>
    <message>
        <source>A labyrinth file (.lbr) to open.</source>
        <translation>Файл лабиринта (.lbr), который нужно открыть.</translation>
    </message>
    <message>
        <source>--zoom takes 1, 2, 3 or 4, not &quot;%1&quot;</source>
        <translation>--zoom принимает 1, 2, 3 или 4, а не «%1»</translation>
    </message>
    <message>
        <source>zoom %1 does not fit this screen for this labyrinth; using %2</source>
        <translation>масштаб %1 не помещается на этом экране для этого лабиринта; используется %2</translation>
    </message>
</context>
<context>
    <name>vg::ui::BoardCanvas</name>
    <message>
        <source>Labyrinth</source>
        <translation>Лабиринт</translation>
    </message>
</context>
<context>
    <name>vg::ui::BoardNotice</name>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
</context>
<context>
    <name>vg::ui::CursorMark</name>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
</context>
<context>
    <name>vg::ui::EditFeedbackLabel</name>
    <message>
        <source>Editor&apos;s verdict</source>
        <translation>Оценка редактора</translation>
    </message>
    <message>
        <source>What the labyrinth being drawn lacks, or its shortest escape</source>
        <translation>Чего не хватает рисуемому лабиринту, или его кратчайший побег</translation>
    </message>
    <message>
        <source>Editor&apos;s verdict: %1</source>
        <translation>Оценка редактора: %1</translation>
    </message>
</context>
<context>
    <name>vg::ui::EditorMenu</name>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>&amp;Clear Inner Walls</source>
        <translation>&amp;Убрать внутренние стены</translation>
    </message>
    <message>
        <source>&amp;Mirror Left-Right</source>
        <translation>Отразить &amp;слева направо</translation>
    </message>
    <message>
        <source>Mirror &amp;Top-Bottom</source>
        <translation>Отразить с&amp;верху вниз</translation>
    </message>
    <message>
        <source>&amp;Rotate a Quarter Turn</source>
        <translation>П&amp;овернуть на четверть оборота</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>&amp;Изменить размер...</translation>
    </message>
    <message>
        <source>&amp;Back to Editing</source>
        <translation>&amp;Назад к правке</translation>
    </message>
    <message>
        <source>Show the &amp;Escape</source>
        <translation>Показать по&amp;бег</translation>
    </message>
    <message>
        <source>Test &amp;From Here</source>
        <translation>Проверить о&amp;тсюда</translation>
    </message>
</context>
<context>
    <name>vg::ui::EscapePathMark</name>
    <message>
        <source>The shortest escape</source>
        <translation>Кратчайший побег</translation>
    </message>
</context>
<context>
    <name>vg::ui::FileOptionsMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сброс</translation>
    </message>
    <message>
        <source>S&amp;how Solution</source>
        <translation>По&amp;казать решение</translation>
    </message>
</context>
<context>
    <name>vg::ui::HintMark</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>vg::ui::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>After each of your moves, a pass included, the monster takes up to two steps, each by the same greedy rule: first it closes the distance across, to the left or right, if no wall is in the way; otherwise it closes the distance up or down, if no wall is in the way; otherwise it stands still. It never steps away from the hero and never walks around a wall: that is how you get away. When one of its steps ends on the hero, you are caught.</source>
        <translation>После каждого вашего хода, в том числе стояния на месте, монстр делает до двух шагов, каждый по одному жадному правилу: сначала он сокращает расстояние по горизонтали, влево или вправо, если не мешает стена; иначе сокращает расстояние вверх или вниз, если не мешает стена; иначе стоит на месте. Он никогда не отходит от героя и никогда не обходит стену: так от него и уходят. Если один из его шагов кончается на герое, вы пойманы.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>step</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>stay where you are (the monster still moves)</source>
        <translation>остаться на месте (монстр всё равно ходит)</translation>
    </message>
    <message>
        <source>Backspace, %1</source>
        <translation>Backspace, %1</translation>
    </message>
    <message>
        <source>take the last move back</source>
        <translation>отменить последний ход</translation>
    </message>
    <message>
        <source>Enter, %1</source>
        <translation>Enter, %1</translation>
    </message>
    <message>
        <source>start the labyrinth again</source>
        <translation>начать лабиринт заново</translation>
    </message>
    <message>
        <source>make a move taken back again; a new move forgets the rest</source>
        <translation>повторить отменённый ход; новый ход забывает остальные</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>step to the clicked neighbour cell; on the hero, stay</source>
        <translation>шаг на соседнюю клетку, по которой щёлкнули; по герою — остаться</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>frame the cell a shortest escape from here goes to first (the hero&apos;s own for a pass)</source>
        <translation>обвести клетку, на которую ведёт первый ход кратчайшего побега отсюда (клетку героя, если надо стоять)</translation>
    </message>
    <message>
        <source>play that escape to the exit; its moves count as yours, as help</source>
        <translation>сыграть этот побег до выхода; его ходы считаются вашими, как помощь</translation>
    </message>
    <message>
        <source>Escape, during Show Solution or the escape from here</source>
        <translation>Escape во время показа решения или побега отсюда</translation>
    </message>
    <message>
        <source>stop after the move being drawn; %1 then goes on one move at a time</source>
        <translation>остановиться после показываемого хода; затем %1 продолжает по одному ходу</translation>
    </message>
    <message>
        <source>the levels window</source>
        <translation>окно уровней</translation>
    </message>
    <message>
        <source>continue with the first unsolved labyrinth</source>
        <translation>продолжить с первого нерешённого лабиринта</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Page Down, Page Up</translation>
    </message>
    <message>
        <source>the next or previous labyrinth of the folder</source>
        <translation>следующий или предыдущий лабиринт папки</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>edit the labyrinth</source>
        <translation>править лабиринт</translation>
    </message>
    <message>
        <source>show the recorded solution</source>
        <translation>показать записанное решение</translation>
    </message>
    <message>
        <source>say where the hero, the monster and the exit are</source>
        <translation>сказать, где герой, монстр и выход</translation>
    </message>
    <message>
        <source>say which walls stand around the hero</source>
        <translation>сказать, какие стены вокруг героя</translation>
    </message>
    <message>
        <source>%1, or Alt and a menu&apos;s underlined letter</source>
        <translation>%1 или Alt и подчёркнутая буква меню</translation>
    </message>
    <message>
        <source>open the menus; Escape closes them</source>
        <translation>открыть меню; Escape закрывает его</translation>
    </message>
    <message>
        <source>Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q</source>
        <translation>Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q</translation>
    </message>
    <message>
        <source>File: New, Open, Save, Exit</source>
        <translation>Файл: Создать, Открыть, Сохранить, Выход</translation>
    </message>
    <message>
        <source>Ctrl++ (or Ctrl+=), Ctrl+-</source>
        <translation>Ctrl++ (или Ctrl+=), Ctrl+-</translation>
    </message>
    <message>
        <source>zoom the board in or out</source>
        <translation>увеличить или уменьшить поле</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4</source>
        <translation>Ctrl+1 — Ctrl+4</translation>
    </message>
    <message>
        <source>show the board 1 to 4 times larger</source>
        <translation>показать поле в 1–4 раза крупнее</translation>
    </message>
    <message>
        <source>Resizing or maximising the window</source>
        <translation>Изменение размера или развёртывание окна</translation>
    </message>
    <message>
        <source>View, Animation</source>
        <translation>Вид, Анимация</translation>
    </message>
    <message>
        <source>how fast the pieces slide: Slow, Normal, Fast, or Instant for no slide</source>
        <translation>как быстро скользят фигуры: Медленно, Обычно, Быстро или Мгновенно, без скольжения</translation>
    </message>
    <message>
        <source>View, Theme</source>
        <translation>Вид, Тема</translation>
    </message>
    <message>
        <source>View, Reopen the last labyrinth at start</source>
        <translation>Вид, Открывать последний лабиринт при запуске</translation>
    </message>
    <message>
        <source>start where you left off; a labyrinth left in mid-play always opens where it was left, and Enter starts it again</source>
        <translation>продолжить с того места, где остановились; лабиринт, оставленный посреди игры, всегда открывается там, где его оставили, а Enter начинает его заново</translation>
    </message>
    <message>
        <source>In the editor (Options, Edit) a click near a cell&apos;s edge sets or takes away that wall; a click in a cell puts there the exit, monster or hero chosen under the board. %1 and %2 take presses back and forward. OK checks the labyrinth and starts play.</source>
        <translation>В редакторе (Параметры, Правка) щелчок у края клетки ставит или убирает там стену; щелчок внутри клетки ставит туда выход, монстра или героя — что выбрано под полем. %1 и %2 отменяют и возвращают щелчки. ОК проверяет лабиринт и начинает игру.</translation>
    </message>
    <message>
        <source>In Edit mode dragging from a wall draws or takes away every wall the pointer crosses, as one step of undo; the outer wall never changes. The line under the palette tells what the labyrinth lacks, or its shortest escape and rating. The Editor menu:</source>
        <translation>В режиме правки протягивание от стены ставит или убирает каждую стену, через которую проходит указатель, — одним шагом отмены; внешняя стена не меняется никогда. Строка под палитрой говорит, чего не хватает лабиринту, или его кратчайший побег и оценку сложности. Меню «Редактор»:</translation>
    </message>
    <message>
        <source>Test: play it from the start; %1 again, or Options, Edit, goes back to editing with its undo</source>
        <translation>Проверить: сыграть с начала; снова %1 или Параметры, Правка — назад к правке с её отменой</translation>
    </message>
    <message>
        <source>undo and redo an edit</source>
        <translation>отменить и вернуть правку</translation>
    </message>
    <message>
        <source>clear every inner wall</source>
        <translation>убрать все внутренние стены</translation>
    </message>
    <message>
        <source>mirror left to right, top to bottom</source>
        <translation>отразить слева направо, сверху вниз</translation>
    </message>
    <message>
        <source>rotate a quarter turn clockwise</source>
        <translation>повернуть на четверть оборота по часовой стрелке</translation>
    </message>
    <message>
        <source>resize, keeping the labyrinth</source>
        <translation>изменить размер, сохранив лабиринт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>rows x columns of the labyrinth</source>
        <translation>строки x столбцы лабиринта</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>the moves made so far; while Show Solution runs, the solution&apos;s</source>
        <translation>сделанные ходы; пока идёт показ решения — ходы решения</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>the length of the recorded solution, or &quot;no&quot;</source>
        <translation>длина записанного решения или «нет»</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Play, Edit, Exit (escaped) or Dead-end (caught)</source>
        <translation>Игра, Правка, Сбежал или Пойман</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>The monster</source>
        <translation>Монстр</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Клавиши и мышь</translation>
    </message>
    <message>
        <source>The view</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Making labyrinths</source>
        <translation>Создание лабиринтов</translation>
    </message>
    <message>
        <source>The status bar, from the left</source>
        <translation>Строка состояния, слева направо</translation>
    </message>
    <message>
        <source>How to play the game</source>
        <translation>Как играть в игру</translation>
    </message>
    <message>
        <source>Rules, keys and status panels</source>
        <translation>Правила, клавиши и поля состояния</translation>
    </message>
    <message>
        <source>the board grows or shrinks to fit it; a labyrinth too large for the screen is shown smaller, whole</source>
        <translation>поле растёт или сжимается вместе с ним; лабиринт, слишком большой для экрана, показывается уменьшенным, целиком</translation>
    </message>
    <message>
        <source>Classic, the original pictures, or Smooth, sharp at any size</source>
        <translation>Классическая, исходные картинки, или Гладкая, чёткая в любом размере</translation>
    </message>
    <message>
        <source>View, Colours</source>
        <translation>Вид, Цвета</translation>
    </message>
    <message>
        <source>as the desktop (Smooth turns dark on a dark desktop, Classic stays white), light, or dark (Classic too, white on black)</source>
        <translation>как у рабочего стола (Гладкая темнеет на тёмном рабочем столе, Классическая остаётся белой), светлые или тёмные (и Классическая, белым по чёрному)</translation>
    </message>
    <message>
        <source>save while editing, after OK&apos;s checks, with the shortest escape as the solution; a labyrinth that has its file is saved there without the dialog</source>
        <translation>сохранить во время правки, после проверок ОК, с кратчайшим побегом в качестве решения; лабиринт, у которого есть свой файл, сохраняется туда без диалога</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>move the editor&apos;s cell cursor</source>
        <translation>двигать курсор клетки редактора</translation>
    </message>
    <message>
        <source>Shift+Arrows</source>
        <translation>Shift+стрелки</translation>
    </message>
    <message>
        <source>set or take away the wall on that side of the cursor&apos;s cell</source>
        <translation>поставить или убрать стену с этой стороны клетки курсора</translation>
    </message>
    <message>
        <source>place the hero, the monster or the exit at the cursor (the exit on the rim nearest it)</source>
        <translation>поставить героя, монстра или выход у курсора (выход — на ближайший край)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>to the palette&apos;s pictures and OK; Space chooses the tool</source>
        <translation>к картинкам палитры и к ОК; пробел выбирает инструмент</translation>
    </message>
    <message>
        <source>Show the Escape: its path drawn over the board until the next edit</source>
        <translation>Показать побег: его путь нарисован поверх поля до следующей правки</translation>
    </message>
    <message>
        <source>Test From Here: play the pieces where they stand, without OK&apos;s question</source>
        <translation>Проверить отсюда: играть фигурами там, где они стоят, без вопроса OK</translation>
    </message>
    <message>
        <source>Drag a piece</source>
        <translation>Перетащить фигуру</translation>
    </message>
    <message>
        <source>the hero, the monster or the exit moves to the empty cell where it is let go (the exit along the rim), as one step of undo</source>
        <translation>герой, монстр или выход переходит на пустую клетку, где его отпустили (выход — вдоль края), одним шагом отмены</translation>
    </message>
    <message>
        <source>Lead the hero (the light green figure) out through the door in the outer wall before the monster (the dark red one with horns) catches him.</source>
        <translation>Выведите героя (светло-зелёную фигурку) через дверь во внешней стене, пока его не поймал монстр (тёмно-красный, с рогами).</translation>
    </message>
    <message>
        <source>Lead the hero (the green disc marked T) out through the gap marked EXIT in the outer wall before the monster (the black disc marked M) catches him.</source>
        <translation>Выведите героя (зелёный круг с буквой T) через проём с надписью EXIT во внешней стене, пока его не поймал монстр (чёрный круг с буквой M).</translation>
    </message>
    <message>
        <source>Alt+Arrows</source>
        <translation>Alt+стрелки</translation>
    </message>
    <message>
        <source>move the review cursor over the cells without moving the hero; each cell is said</source>
        <translation>водить курсор обзора по клеткам, не двигая героя; каждая клетка называется вслух</translation>
    </message>
    <message>
        <source>put the review cursor on the hero, the monster (its walls said) or the cell in front of the exit</source>
        <translation>поставить курсор обзора на героя, на монстра (со стенами вокруг него) или на клетку перед выходом</translation>
    </message>
</context>
<context>
    <name>vg::ui::Journey</name>
    <message>
        <source>Caught! Backspace takes the move back, Enter starts again.</source>
        <translation>Пойман! Backspace отменяет ход, Enter начинает заново.</translation>
    </message>
    <message>
        <source>none recorded</source>
        <translation>не записан</translation>
    </message>
    <message>
        <source>Escaped in 1 move!</source>
        <translation>Сбежал за 1 ход!</translation>
    </message>
    <message numerus="yes">
        <source>Escaped in %n moves!</source>
        <translation>
            <numerusform>Сбежал за %n ход!</numerusform>
            <numerusform>Сбежал за %n хода!</numerusform>
            <numerusform>Сбежал за %n ходов!</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortest known escape: %1. Your best: %2.</source>
        <translation>Кратчайший известный побег: %1. Ваш рекорд: %2.</translation>
    </message>
    <message>
        <source>Next labyrinth: %1</source>
        <translation>Следующий лабиринт: %1</translation>
    </message>
    <message>
        <source>The last labyrinth of the folder. Levels: %1</source>
        <translation>Последний лабиринт папки. Уровни: %1</translation>
    </message>
    <message>
        <source>File &gt; Open or Levels &gt; Continue (%1) to play.</source>
        <translation>Файл &gt; Открыть или Уровни &gt; Продолжить (%1), чтобы играть.</translation>
    </message>
    <message>
        <source>Every labyrinth of the pack is solved.</source>
        <translation>Все лабиринты набора решены.</translation>
    </message>
    <message>
        <source>No labyrinths in %1.</source>
        <translation>В %1 нет лабиринтов.</translation>
    </message>
    <message>
        <source>This is the last labyrinth of the folder.</source>
        <translation>Это последний лабиринт папки.</translation>
    </message>
    <message>
        <source>This is the first labyrinth of the folder.</source>
        <translation>Это первый лабиринт папки.</translation>
    </message>
    <message>
        <source>The labyrinth %1 is no longer there; it is taken off the recent files.</source>
        <translation>Лабиринта %1 больше нет; он убран из недавних файлов.</translation>
    </message>
    <message>
        <source>Resumed at move %1 — Enter starts again</source>
        <translation>Продолжено с хода %1 — Enter начинает заново</translation>
    </message>
    <message>
        <source>Your moves are the recorded solution now; the count starts again.</source>
        <translation>Ваши ходы теперь записанное решение; счёт начинается заново.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2 of %3 — %4</source>
        <translation>%1 — %2 из %3 — %4</translation>
    </message>
    <message numerus="yes">
        <source>A star is still to win for the fewest moves: the shortest escape takes %n moves.</source>
        <translation>
            <numerusform>Ещё одну звезду можно получить за наименьшее число ходов: кратчайший путь — %n ход.</numerusform>
            <numerusform>Ещё одну звезду можно получить за наименьшее число ходов: кратчайший путь — %n хода.</numerusform>
            <numerusform>Ещё одну звезду можно получить за наименьшее число ходов: кратчайший путь — %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>A star is still to win for an escape with no hint, no escape from here and no solution shown.</source>
        <translation>Ещё одну звезду можно получить за побег без подсказки, без побега отсюда и без показа решения.</translation>
    </message>
    <message>
        <source>A star is still to win for the fewest moves: the shortest escape takes 1 move.</source>
        <translation>Ещё одну звезду можно получить за наименьшее число ходов: кратчайший путь — 1 ход.</translation>
    </message>
</context>
<context>
    <name>vg::ui::LabyrinthCodeMenu</name>
    <message>
        <source>Copy Labyrinth &amp;Code</source>
        <translation>&amp;Копировать код лабиринта</translation>
    </message>
    <message>
        <source>&amp;Paste Labyrinth Code</source>
        <translation>&amp;Вставить код лабиринта</translation>
    </message>
    <message>
        <source>The labyrinth&apos;s code is on the clipboard.</source>
        <translation>Код лабиринта скопирован в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>vg::ui::LabyrinthFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Parent folder (Alt+Up)</source>
        <translation>Родительская папка (Alt+Вверх)</translation>
    </message>
    <message>
        <source>Parent folder</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлов:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>vg::ui::LevelsMenu</name>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Уровни</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Уровни...</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Next Labyrinth</source>
        <translation>&amp;Следующий лабиринт</translation>
    </message>
    <message>
        <source>&amp;Previous Labyrinth</source>
        <translation>П&amp;редыдущий лабиринт</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>&amp;Вернуть ход</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>&amp;Escape from Here</source>
        <translation>&amp;Бежать отсюда</translation>
    </message>
    <message>
        <source>Record &amp;Shortest Escape</source>
        <translation>Записать &amp;кратчайший побег</translation>
    </message>
    <message>
        <source>Random L&amp;abyrinth...</source>
        <translation>Случайный &amp;лабиринт...</translation>
    </message>
    <message>
        <source>Ho&amp;w to Play</source>
        <translation>Как &amp;играть</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>&amp;Отменить правку</translation>
    </message>
    <message>
        <source>Re&amp;do Edit</source>
        <translation>&amp;Вернуть правку</translation>
    </message>
</context>
<context>
    <name>vg::ui::LevelsWindow</name>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Labyrinth</source>
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Ваш рекорд</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Решён</translation>
    </message>
    <message>
        <source>Labyrinths</source>
        <translation>Лабиринты</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>&amp;Выбрать папку...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>Progress in the folder</source>
        <translation>Прогресс в папке</translation>
    </message>
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n звезда из 3</numerusform>
            <numerusform>%n звезды из 3</numerusform>
            <numerusform>%n звёзд из 3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 solved, %3 of %4 stars</source>
        <translation>Решено %1 из %2, звёзд %3 из %4</translation>
    </message>
</context>
<context>
    <name>vg::ui::LostWayWarning</name>
    <message>
        <source>Warn When the Way Out Is &amp;Lost</source>
        <translation>&amp;Предупреждать, когда выход потерян</translation>
    </message>
</context>
<context>
    <name>vg::ui::PaletteRow</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Exit tool</source>
        <translation>Инструмент «выход»</translation>
    </message>
    <message>
        <source>Monster tool</source>
        <translation>Инструмент «монстр»</translation>
    </message>
    <message>
        <source>Hero tool</source>
        <translation>Инструмент «герой»</translation>
    </message>
</context>
<context>
    <name>vg::ui::Progress</name>
    <message>
        <source>solved</source>
        <translation>решён</translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation>решён с помощью</translation>
    </message>
</context>
<context>
    <name>vg::ui::QtDialogs</name>
    <message>
        <source>Вантор и Грусвальд</source>
        <translation>Вантор и Грусвальд</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>vg::ui::RandomLabyrinthForm</name>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Новое зерно</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>С&amp;оздать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Random Labyrinth</source>
        <translation>Случайный лабиринт</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Строки:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>С&amp;толбцы:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>С&amp;ложность:</translation>
    </message>
    <message>
        <source>Shortest &amp;escape:</source>
        <translation>&amp;Кратчайший побег:</translation>
    </message>
    <message>
        <source>&amp;Walls, %:</source>
        <translation>Ст&amp;ены, %:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>Shortest escape, at least</source>
        <translation>Кратчайший побег, не меньше</translation>
    </message>
    <message>
        <source>Shortest escape, at most</source>
        <translation>Кратчайший побег, не больше</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход поиска</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>The same labyrinth from the command line:</source>
        <translation>Тот же лабиринт из командной строки:</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Ratings of the difficulty</source>
        <translation>Оценки сложности</translation>
    </message>
    <message>
        <source>rated %1 to %2</source>
        <translation>сложность от %1 до %2</translation>
    </message>
    <message>
        <source>Run %1 of %2</source>
        <translation>Прогон %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>the closest so far: escape in %n moves, rated %1</source>
        <translation>
            <numerusform>ближайший пока: побег за %n ход, сложность %1</numerusform>
            <numerusform>ближайший пока: побег за %n хода, сложность %1</numerusform>
            <numerusform>ближайший пока: побег за %n ходов, сложность %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No labyrinth with an escape was found; try other walls or another seed.</source>
        <translation>Не найдено ни одного лабиринта с побегом; попробуйте другие стены или другое зерно.</translation>
    </message>
    <message>
        <source>No labyrinth rated %1 to %2 was found; the closest was rated %3.</source>
        <translation>Лабиринт сложностью от %1 до %2 не найден; ближайший имел сложность %3.</translation>
    </message>
    <message>
        <source>No labyrinth between %1 and %2 moves</source>
        <translation>Нет лабиринта на %1–%2 ходов</translation>
    </message>
    <message>
        <source>%1; the longest found: %2</source>
        <translation>%1; самый длинный найденный: %2</translation>
    </message>
    <message>
        <source>%1; the shortest found: %2</source>
        <translation>%1; самый короткий найденный: %2</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>Each run its own family, drawn from its seed</source>
        <translation>У каждого прогона свой вид, выбранный по его зерну</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>Россыпь</translation>
    </message>
    <message>
        <source>Walls scattered at random</source>
        <translation>Стены, разбросанные случайно</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Коридоры</translation>
    </message>
    <message>
        <source>A corridor maze with a few loops</source>
        <translation>Лабиринт коридоров с несколькими петлями</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Комнаты</translation>
    </message>
    <message>
        <source>Rooms divided by walls with doors</source>
        <translation>Комнаты, разделённые стенами с дверями</translation>
    </message>
    <message>
        <source>Pillars</source>
        <translation>Колонны</translation>
    </message>
    <message>
        <source>A hall of short pillars in a regular grid</source>
        <translation>Зал коротких колонн в правильной сетке</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>An open hall with a few long walls</source>
        <translation>Открытый зал с несколькими длинными стенами</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Спираль</translation>
    </message>
    <message>
        <source>Walls wound round the middle, with gaps</source>
        <translation>Стены, закрученные вокруг середины, с проходами</translation>
    </message>
    <message>
        <source>Open in the &amp;editor</source>
        <translation>Открыть в &amp;редакторе</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>Сти&amp;ль:</translation>
    </message>
</context>
<context>
    <name>vg::ui::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read; what you do in this run is remembered until the game closes.</source>
        <translation>Файл настроек %1 не читается; сделанное в этот раз запоминается только до закрытия игры.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: it is larger than 4 MiB. What you do in this run is remembered until the game closes.</source>
        <translation>Не удаётся прочитать файл настроек %1: он больше 4 МиБ. Всё, что вы сделаете сейчас, будет помниться до закрытия игры.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read completely and is left as it is; what you do in this run is remembered until the game closes.</source>
        <translation>Файл настроек %1 удалось прочитать не полностью, и он оставлен как есть; всё, что вы сделаете сейчас, будет помниться до закрытия игры.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read completely; it is kept as %2, and the game goes on with what it could read.</source>
        <translation>Файл настроек %1 удалось прочитать не полностью; он сохранён как %2, и игра продолжает с тем, что удалось прочитать.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. What you do in this run is remembered until the game closes.</source>
        <translation>Файл настроек %1 нельзя использовать: %2. Всё, что вы сделаете сейчас, будет помниться до закрытия игры.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2. What you do in this run is remembered until the game closes.</source>
        <translation>Не удаётся записать файл настроек %1: %2. Всё, что вы сделаете сейчас, будет помниться до закрытия игры.</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Восстановить настройки</translation>
    </message>
    <message>
        <source>There is no settings file, but %1 holds what an earlier run kept aside. Restore your progress and settings from it?</source>
        <translation>Файла настроек нет, но в %1 сохранено то, что отложил один из прошлых запусков. Восстановить из него прогресс и настройки?</translation>
    </message>
</context>
<context>
    <name>vg::ui::SoundSwitch</name>
    <message>
        <source>&amp;Sound</source>
        <translation>Зву&amp;к</translation>
    </message>
</context>
<context>
    <name>vg::ui::StatusPanels</name>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>The labyrinth&apos;s size: rows x columns inside the outer wall</source>
        <translation>Размер лабиринта: строки x столбцы внутри внешней стены</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>The moves made since the start; during Show Solution, the solution&apos;s moves</source>
        <translation>Ходы с начала; во время показа решения — ходы решения</translation>
    </message>
    <message>
        <source>Shortest escape</source>
        <translation>Кратчайший побег</translation>
    </message>
    <message>
        <source>The moves of the recorded solution, the shortest escape known, or &quot;no&quot; when none is recorded</source>
        <translation>Ходы записанного решения, кратчайшего известного побега, или «нет», если решение не записано</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Play, Edit, Exit (escaped) or Dead-end (caught)</source>
        <translation>Игра, Правка, Сбежал или Пойман</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Vantor and Grusvald by:</source>
        <translation>Вантор и Грусвальд, авторы:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Почта: </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ок</translation>
    </message>
    <message>
        <source> Vantor and Grusvald team </source>
        <translation> Команда «Вантора и Грусвальда» </translation>
    </message>
</context>
<context>
    <name>vg::ui::TMainForm</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Describe the Board</source>
        <translation>&amp;Описать поле</translation>
    </message>
    <message>
        <source>&amp;Walls Around the Hero</source>
        <translation>&amp;Стены вокруг героя</translation>
    </message>
    <message>
        <source>Testing: %1 goes back to editing.</source>
        <translation>Проверка: %1 возвращает к правке.</translation>
    </message>
    <message numerus="yes">
        <source>A new labyrinth, rated %1: its shortest escape takes %n moves.</source>
        <translation>
            <numerusform>Новый лабиринт сложностью %1: его кратчайший побег занимает %n ход.</numerusform>
            <numerusform>Новый лабиринт сложностью %1: его кратчайший побег занимает %n хода.</numerusform>
            <numerusform>Новый лабиринт сложностью %1: его кратчайший побег занимает %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replaying: Esc stops it.</source>
        <translation>Идёт воспроизведение: Esc его остановит.</translation>
    </message>
    <message>
        <source>Replay stopped: %1 plays the next move, Enter starts again.</source>
        <translation>Воспроизведение остановлено: %1 делает следующий ход, Enter начинает заново.</translation>
    </message>
    <message>
        <source>The replay is over. Enter starts again.</source>
        <translation>Воспроизведение закончено. Enter начинает заново.</translation>
    </message>
    <message>
        <source>The hero cannot go that way.</source>
        <translation>Герой не может пройти туда.</translation>
    </message>
    <message>
        <source>Review Cursor to the &amp;Hero</source>
        <translation>Курсор обзора к &amp;герою</translation>
    </message>
    <message>
        <source>Review Cursor to the &amp;Monster</source>
        <translation>Курсор обзора к мо&amp;нстру</translation>
    </message>
    <message>
        <source>Review Cursor to the E&amp;xit</source>
        <translation>Курсор обзора к &amp;выходу</translation>
    </message>
</context>
<context>
    <name>vg::ui::TSizeForm</name>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Строки:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>С&amp;толбцы:</translation>
    </message>
    <message>
        <source>&amp;Keep the labyrinth</source>
        <translation>&amp;Оставить лабиринт</translation>
    </message>
    <message>
        <source>Keep the labyrinth</source>
        <translation>Оставить лабиринт</translation>
    </message>
    <message>
        <source>Resize the labyrinth being edited instead of starting an empty one</source>
        <translation>Изменить размер редактируемого лабиринта, а не начинать пустой</translation>
    </message>
</context>
<context>
    <name>vg::ui::ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Масштаб &amp;%1x</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Медленно</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычно</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстро</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>Мгно&amp;венно</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Классическая</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Гладкая</translation>
    </message>
    <message>
        <source>&amp;Reopen the last labyrinth at start</source>
        <translation>Открывать последний лабиринт при &amp;запуске</translation>
    </message>
    <message>
        <source>Co&amp;lours</source>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>Как у &amp;рабочего стола</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Светлые</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тёмные</translation>
    </message>
    <message>
        <source>Zoom &amp;1x, shown smaller to fit the screen</source>
        <translation>Масштаб &amp;1x, уменьшено по размеру экрана</translation>
    </message>
</context>
</TS>
