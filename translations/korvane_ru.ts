<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ReportView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>The problem has not been solved yet!</source>
        <translation>Задача ещё не решена!</translation>
    </message>
    <message>
        <source>Fill all fields!</source>
        <translation>Заполните все поля!</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>The project has not been loaded yet!</source>
        <translation>Проект ещё не загружен!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Task %1 (%2): %3</source>
        <translation>Задача %1 (%2): %3</translation>
    </message>
    <message>
        <source>Graph file</source>
        <translation>Файл графа</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Paste a graph file here (its numbers), or drop a file on this box</source>
        <translation>Вставьте сюда файл графа (его числа) или перетащите файл на это поле</translation>
    </message>
    <message>
        <source>New exercise</source>
        <translation>Новое упражнение</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Вершин</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Доли</translation>
    </message>
    <message>
        <source>Second part</source>
        <translation>Вторая доля</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Веса</translation>
    </message>
    <message>
        <source>Highest weight</source>
        <translation>Наибольший вес</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <source>any</source>
        <translation>любое</translation>
    </message>
    <message>
        <source>Make exercise</source>
        <translation>Составить упражнение</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Зерно: %1</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Доступ к файлу запрещён.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>Check answer</source>
        <translation>Проверка ответа</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>View input</source>
        <translation>Исходный граф</translation>
    </message>
    <message>
        <source>View output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Edge weights</source>
        <translation>Веса рёбер</translation>
    </message>
    <message>
        <source>Save result...</source>
        <translation>Сохранить результат...</translation>
    </message>
    <message>
        <source>Save image (SVG)</source>
        <translation>Сохранить рисунок (SVG)</translation>
    </message>
    <message>
        <source>Save image (PNG)</source>
        <translation>Сохранить рисунок (PNG)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Клавиша Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Клавиша End</translation>
    </message>
    <message>
        <source>First</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>медленная</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычная</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстрая</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>самая быстрая</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Save steps...</source>
        <translation>Сохранить шаги...</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Условные обозначения</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>one support alone</source>
        <translation>одна опора отдельно</translation>
    </message>
    <message>
        <source>Only the first 65535 minimal supports are listed.</source>
        <translation>Показаны только первые 65535 минимальных опор.</translation>
    </message>
</context>
<context>
    <name>WebPractice</name>
    <message numerus="yes">
        <source>All %n steps done</source>
        <translation>
            <numerusform>Пройден %n шаг из %n</numerusform>
            <numerusform>Пройдено %n шага из %n</numerusform>
            <numerusform>Пройдено %n шагов из %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Start practice</source>
        <translation>Начать практику</translation>
    </message>
    <message>
        <source>whole supports</source>
        <translation>опоры целиком</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>The moves played, as a move file for korvane-cli --practice</source>
        <translation>Сделанные ходы в виде файла ходов для korvane-cli --practice</translation>
    </message>
    <message>
        <source>Save moves...</source>
        <translation>Сохранить ходы...</translation>
    </message>
    <message>
        <source>a move, such as 2-5, 4 take, 3 not, none</source>
        <translation>ход, например 2-5, 4 take, 3 not, none</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Сделать ход</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Условные обозначения</translation>
    </message>
    <message>
        <source>The project has not been loaded yet!</source>
        <translation>Проект ещё не загружен!</translation>
    </message>
</context>
</TS>
