<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>About...</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GraphEditorForm</name>
    <message>
        <source>%1 is refused: %2 is %3 to %4</source>
        <translation>Значение %1 не принято: %2 — от %3 до %4</translation>
    </message>
    <message>
        <source>%1 is refused: %2 is %3 to %4, as %5</source>
        <translation>Значение %1 не принято: %2 — от %3 до %4, так как %5</translation>
    </message>
    <message>
        <source>Graph editor</source>
        <translation>Редактор графа</translation>
    </message>
    <message>
        <source>Graph:</source>
        <translation>Граф:</translation>
    </message>
    <message>
        <source>General (tasks 1, 2, 4)</source>
        <translation>Обычный (задачи 1, 2, 4)</translation>
    </message>
    <message>
        <source>Bipartite (task 3)</source>
        <translation>Двудольный (задача 3)</translation>
    </message>
    <message>
        <source>n1 + n2 is at most 100</source>
        <translation>n1 + n2 не больше 100</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Вес:</translation>
    </message>
    <message>
        <source>Click two vertices to add the edge, or to remove it.</source>
        <translation>Щёлкните две вершины, чтобы добавить или удалить ребро.</translation>
    </message>
    <message>
        <source>Graph picture</source>
        <translation>Рисунок графа</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Веса</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Random...</source>
        <translation>Случайный...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Задача:</translation>
    </message>
    <message>
        <source>Use for a new project</source>
        <translation>Создать по нему проект</translation>
    </message>
    <message>
        <source>Edge weights</source>
        <translation>Веса рёбер</translation>
    </message>
    <message>
        <source>Write each edge's weight on the picture (Task 1)</source>
        <translation>Подписывать на рисунке вес каждого ребра (задача 1)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>The input graph of project '%1'</source>
        <translation>Входной граф проекта «%1»</translation>
    </message>
    <message>
        <source>Change of kind</source>
        <translation>смену вида графа</translation>
    </message>
    <message>
        <source>Change of size</source>
        <translation>изменение числа вершин</translation>
    </message>
    <message>
        <source>Vertex %1 chosen: click another vertex to add or remove the edge</source>
        <translation>Выбрана вершина %1: щёлкните другую вершину, чтобы добавить или удалить ребро</translation>
    </message>
    <message>
        <source>Vertices %1 and %2 are in the same part: no edge joins them</source>
        <translation>Вершины %1 и %2 лежат в одной доле: ребро их не соединяет</translation>
    </message>
    <message>
        <source>Edge removed</source>
        <translation>удаление ребра</translation>
    </message>
    <message>
        <source>Edge added</source>
        <translation>добавление ребра</translation>
    </message>
    <message>
        <source>Edge %1-%2 removed</source>
        <translation>Ребро %1-%2 удалено</translation>
    </message>
    <message>
        <source>Edge %1-%2 added with weight %3</source>
        <translation>Ребро %1-%2 добавлено с весом %3</translation>
    </message>
    <message>
        <source>Random fill</source>
        <translation>случайное заполнение</translation>
    </message>
    <message>
        <source>Open graph...</source>
        <translation>Открыть граф...</translation>
    </message>
    <message>
        <source>Text only file (*.txt)</source>
        <translation>Текстовый файл (*.txt)</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыт файл %1</translation>
    </message>
    <message>
        <source>Save graph...</source>
        <translation>Сохранить граф...</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено в файл %1</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Имя проекта:</translation>
    </message>
    <message>
        <source>Fill all fields!</source>
        <translation>Заполните все поля!</translation>
    </message>
    <message>
        <source>Project '%1' started with task %2</source>
        <translation>Создан проект «%1» с задачей %2</translation>
    </message>
    <message>
        <source>The graph has changes that were neither saved nor used for a project.
Save them?</source>
        <translation>В графе есть изменения, которые не сохранены и не использованы для проекта.
Сохранить их?</translation>
    </message>
    <message>
        <source>Typed weight</source>
        <translation>ввод веса</translation>
    </message>
    <message>
        <source>Task 3</source>
        <translation>Задача 3</translation>
    </message>
    <message>
        <source>Task 1</source>
        <translation>Задача 1</translation>
    </message>
    <message>
        <source>Task 2</source>
        <translation>Задача 2</translation>
    </message>
    <message>
        <source>Task 4</source>
        <translation>Задача 4</translation>
    </message>
    <message>
        <source>Bipartite graph: %1 + %2 vertices, %3 edges, total weight %4</source>
        <translation>Двудольный граф: вершин %1 + %2, рёбер %3, суммарный вес %4</translation>
    </message>
    <message>
        <source>General graph: %1 vertices, %2 edges, total weight %3</source>
        <translation>Обычный граф: вершин %1, рёбер %2, суммарный вес %3</translation>
    </message>
</context>
<context>
    <name>GraphTableModel</name>
    <message>
        <source>A weight is needed: a whole number from 0 to 255 (0 = no edge)</source>
        <translation>Нужен вес: целое число от 0 до 255 (0 — нет ребра)</translation>
    </message>
    <message>
        <source>'%1' is not a whole number: a weight is 0 to 255 (0 = no edge)</source>
        <translation>«%1» — не целое число: вес — от 0 до 255 (0 — нет ребра)</translation>
    </message>
    <message>
        <source>%1 is out of range: a weight is 0 to 255 (0 = no edge)</source>
        <translation>Число %1 вне допустимых пределов: вес — от 0 до 255 (0 — нет ребра)</translation>
    </message>
    <message>
        <source>Loop at vertex %1</source>
        <translation>Петля в вершине %1</translation>
    </message>
    <message>
        <source>Edge %1-%2</source>
        <translation>Ребро %1-%2</translation>
    </message>
</context>
<context>
    <name>LanguageForm</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language changes when Korvane starts again.</source>
        <translation>Язык сменится при следующем запуске Korvane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Korvane Project (*.kvp)</source>
        <translation>Проект Korvane (*.kvp)</translation>
    </message>
    <message>
        <source>Save result...</source>
        <translation>Сохранить результат...</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Сохранить рисунок...</translation>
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
        <source>New</source>
        <translation>Создать</translation>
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
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source> Options </source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <source>Save project...</source>
        <translation>Сохранить проект...</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Сохранить отчёт...</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Текст (*.txt)</translation>
    </message>
    <message>
        <source>The problem has not been solved yet!</source>
        <translation>Задача ещё не решена!</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Задача</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Сохр&amp;анить</translation>
    </message>
    <message>
        <source>Save &amp;result...</source>
        <translation>Сохранить &amp;результат...</translation>
    </message>
    <message>
        <source>Save &amp;image...</source>
        <translation>Сохранить р&amp;исунок...</translation>
    </message>
    <message>
        <source>New e&amp;xercise...</source>
        <translation>Новое &amp;упражнение...</translation>
    </message>
    <message>
        <source>&amp;Edit graph...</source>
        <translation>Редактор &amp;графа...</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>&amp;Печать отчёта...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>Копировать &amp;рисунок</translation>
    </message>
    <message>
        <source>Copy &amp;report</source>
        <translation>Копировать &amp;отчёт</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>View &amp;input</source>
        <translation>&amp;Исходный граф</translation>
    </message>
    <message>
        <source>View &amp;output</source>
        <translation>&amp;Результат</translation>
    </message>
    <message>
        <source>&amp;Steps...</source>
        <translation>&amp;Шаги...</translation>
    </message>
    <message>
        <source>&amp;Check answer...</source>
        <translation>&amp;Проверка ответа...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>Edge &amp;weights</source>
        <translation>&amp;Веса рёбер</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Язык (Language)...</translation>
    </message>
    <message>
        <source>About Task &amp;1...</source>
        <translation>О задаче &amp;1...</translation>
    </message>
    <message>
        <source>About Task &amp;2...</source>
        <translation>О задаче &amp;2...</translation>
    </message>
    <message>
        <source>About Task &amp;3...</source>
        <translation>О задаче &amp;3...</translation>
    </message>
    <message>
        <source>About Task &amp;4...</source>
        <translation>О задаче &amp;4...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О &amp;программе...</translation>
    </message>
</context>
<context>
    <name>NewForm</name>
    <message>
        <source>New project...</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Задача:</translation>
    </message>
    <message>
        <source>Task 1</source>
        <translation>Задача 1</translation>
    </message>
    <message>
        <source>Task 2</source>
        <translation>Задача 2</translation>
    </message>
    <message>
        <source>Task 3</source>
        <translation>Задача 3</translation>
    </message>
    <message>
        <source>Task 4</source>
        <translation>Задача 4</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О задаче</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fill all fields!</source>
        <translation>Заполните все поля!</translation>
    </message>
    <message>
        <source>Open graph...</source>
        <translation>Открыть граф...</translation>
    </message>
    <message>
        <source>Text only file (*.txt)</source>
        <translation>Текстовый файл (*.txt)</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options...</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Постановка</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Фон...</translation>
    </message>
    <message>
        <source>Vertexes</source>
        <translation>Вершины</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Рёбра</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номера</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Строка</translation>
    </message>
</context>
<context>
    <name>RandomGraphForm</name>
    <message>
        <source>Random graph</source>
        <translation>Случайный граф</translation>
    </message>
    <message>
        <source>Edges (%):</source>
        <translation>Рёбер (%):</translation>
    </message>
    <message>
        <source>Weights:</source>
        <translation>Веса:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The printer cannot be opened</source>
        <translation>Не удаётся открыть принтер</translation>
    </message>
    <message>
        <source>The printer cannot start a new page</source>
        <translation>Принтер не может начать новую страницу</translation>
    </message>
</context>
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
    <name>TaskDescriptionForm</name>
    <message>
        <source>About Task1...</source>
        <translation>О задаче 1</translation>
    </message>
    <message>
        <source>About Task2...</source>
        <translation>О задаче 2</translation>
    </message>
    <message>
        <source>About Task3...</source>
        <translation>О задаче 3</translation>
    </message>
    <message>
        <source>About Task4...</source>
        <translation>О задаче 4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Size must be between %1 and %2.</source>
        <translation>Размер должен быть от %1 до %2.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
</context>
</TS>