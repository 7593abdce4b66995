<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message>
        <source>option %1 needs an argument</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>option %1 needs an argument before %2</source>
        <translation>параметру %1 нужно значение перед %2</translation>
    </message>
    <message>
        <source>option %1 needs a file name, not an empty one</source>
        <translation>параметру %1 нужно имя файла, а не пустая строка</translation>
    </message>
    <message>
        <source>--view takes input, result or a support number from 1, not &apos;%1&apos;</source>
        <translation>--view принимает input, result или номер опоры начиная с 1, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--exercising takes property names separated by commas, such as tie,several-trees</source>
        <translation>--exercising принимает имена свойств через запятую, например tie,several-trees</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed принимает целое число от 0 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--density takes a number from 0 to 1, such as 0.4, not &apos;%1&apos;</source>
        <translation>--density принимает число от 0 до 1, например 0.4, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--weights takes a range A..B with 1 &lt;= A &lt;= B &lt;= 255, such as 1..9, not &apos;%1&apos;</source>
        <translation>--weights принимает диапазон A..B, где 1 &lt;= A &lt;= B &lt;= 255, например 1..9, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--vertices takes the two part sizes N1,N2 for task 3, not &apos;%1&apos;</source>
        <translation>для задачи 3 --vertices принимает размеры двух долей N1,N2, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--vertices takes one vertex count N for task %1, not &apos;%2&apos;</source>
        <translation>для задачи %1 --vertices принимает одно число вершин N, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--practice-supports practises Task 2 a whole minimal support at a time; task %1 has no supports</source>
        <translation>--practice-supports — практика задачи 2, где ход — целая минимальная опора; в задаче %1 опор нет</translation>
    </message>
    <message>
        <source>--check-support checks one minimal support of Task 2; task %1 has no supports</source>
        <translation>--check-support проверяет одну минимальную опору задачи 2; в задаче %1 опор нет</translation>
    </message>
    <message>
        <source>--task takes a task number from 1 to 4, not &apos;%1&apos;</source>
        <translation>--task принимает номер задачи от 1 до 4, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--name takes a name on one line</source>
        <translation>--name принимает имя в одну строку</translation>
    </message>
    <message>
        <source>option --check needs an answer file name, or - for standard input</source>
        <translation>параметру --check нужно имя файла с ответом или - для стандартного ввода</translation>
    </message>
    <message>
        <source>option --practice needs a move file name, or - for standard input</source>
        <translation>параметру --practice нужно имя файла с ходами или - для стандартного ввода</translation>
    </message>
    <message>
        <source>--lang takes en or ru, not &apos;%1&apos;</source>
        <translation>--lang принимает en или ru, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--step takes a step number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--step принимает номер шага от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--generate takes a task number from 1 to 4, not &apos;%1&apos;</source>
        <translation>--generate принимает номер задачи от 1 до 4, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--bank takes moodle-xml or gift, not &apos;%1&apos;</source>
        <translation>--bank принимает moodle-xml или gift, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--count takes a number of exercises from 1 to %1, not &apos;%2&apos;</source>
        <translation>--count принимает число упражнений от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give either --task or --project, not both</source>
        <translation>укажите либо --task, либо --project, но не оба сразу</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs --task N before or after it</source>
        <translation>перед &apos;%1&apos; или после него нужен --task N</translation>
    </message>
    <message>
        <source>give --task N GRAPH or --project FILE</source>
        <translation>укажите --task N GRAPH или --project FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; a project file holds its own graph</source>
        <translation>лишний аргумент &apos;%1&apos;: файл проекта содержит свой граф</translation>
    </message>
    <message>
        <source>--task %1 needs an input graph file</source>
        <translation>для --task %1 нужен файл входного графа</translation>
    </message>
    <message>
        <source>--name goes with --task; a project file keeps its own name</source>
        <translation>--name указывается вместе с --task; файл проекта хранит своё имя</translation>
    </message>
    <message>
        <source>--json goes with --steps, --check or --practice</source>
        <translation>--json указывается вместе с --steps, --check или --practice</translation>
    </message>
    <message>
        <source>give either --check or --practice, not both</source>
        <translation>укажите либо --check, либо --practice, но не оба сразу</translation>
    </message>
    <message>
        <source>--steps - and %1 would both write to standard output; give --steps a file</source>
        <translation>--steps - и %1 оба писали бы в стандартный вывод; укажите для --steps файл</translation>
    </message>
    <message>
        <source>--report - and %1 would both write to standard output; give --report a file</source>
        <translation>--report - и %1 оба писали бы в стандартный вывод; укажите для --report файл</translation>
    </message>
    <message>
        <source>--status prints after the report; it does not go with %1</source>
        <translation>--status печатает строку после отчёта и не сочетается с %1</translation>
    </message>
    <message>
        <source>--check-support goes with --check ANSWER</source>
        <translation>--check-support указывается вместе с --check ANSWER</translation>
    </message>
    <message>
        <source>--practice-supports goes with --practice MOVES</source>
        <translation>--practice-supports указывается вместе с --practice MOVES</translation>
    </message>
    <message>
        <source>--step K draws the picture of step K; it needs --image FILE</source>
        <translation>--step K рисует рисунок шага K, для него нужен --image FILE</translation>
    </message>
    <message>
        <source>give either --view or --step for the picture, not both</source>
        <translation>для рисунка укажите либо --view, либо --step, но не оба сразу</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>параметр %1 указан дважды</translation>
    </message>
    <message>
        <source>%1 does not go with --generate, which writes a graph file, not a project</source>
        <translation>%1 не сочетается с --generate, который пишет файл графа, а не проект</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; --generate reads no graph file</source>
        <translation>лишний аргумент &apos;%1&apos;: --generate не читает файл графа</translation>
    </message>
    <message>
        <source>--count N goes with --bank moodle-xml|gift</source>
        <translation>--count N указывается вместе с --bank moodle-xml|gift</translation>
    </message>
    <message>
        <source>--seed S with --count N needs S + N - 1 to be at most %1</source>
        <translation>при --seed S и --count N число S + N - 1 должно быть не больше %1</translation>
    </message>
    <message>
        <source>%1 goes with --generate TASK</source>
        <translation>%1 указывается вместе с --generate TASK</translation>
    </message>
    <message>
        <source>usage: korvane-cli --task N GRAPH [--name NAME] [options] | --project FILE [options] | --generate TASK [options]; see korvane-cli --help</source>
        <translation>вызов: korvane-cli --task N GRAPH [--name NAME] [параметры] | --project FILE [параметры] | --generate TASK [параметры]; подробнее: korvane-cli --help</translation>
    </message>
    <message>
        <source>the project has not been loaded yet, so it has no view to show</source>
        <translation>проект ещё не загружен, и показывать нечего</translation>
    </message>
    <message>
        <source>task %1 has no support views; --view takes input or result</source>
        <translation>в задаче %1 нет видов опор; --view принимает input или result</translation>
    </message>
    <message>
        <source>the problem has not been solved yet, so it has no result view</source>
        <translation>задача ещё не решена, и результата показать нельзя</translation>
    </message>
    <message numerus="yes">
        <source>there is no support %1; the graph has %n minimal support|there is no support %1; the graph has %n minimal supports</source>
        <translation>
            <numerusform>опоры %1 нет: у графа %n минимальная опора</numerusform>
            <numerusform>опоры %1 нет: у графа %n минимальные опоры</numerusform>
            <numerusform>опоры %1 нет: у графа %n минимальных опор</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <translation>Счёт: %1.</translation>
    </message>
    <message>
        <source>Pattern: %1</source>
        <translation>Закономерность: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Далее: %1</translation>
    </message>
    <message>
        <source>there is no step %1; the steps are numbered 1 to %2</source>
        <translation>шага %1 нет: шаги пронумерованы от 1 до %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Неверная запись числа</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
    <message numerus="yes">
        <source>The graph has %n vertices; at most 100 are allowed</source>
        <translation>
            <numerusform>В графе %n вершина, а допускается не более 100</numerusform>
            <numerusform>В графе %n вершины, а допускается не более 100</numerusform>
            <numerusform>В графе %n вершин, а допускается не более 100</numerusform>
        </translation>
    </message>
    <message>
        <source>File too large: more than %1 MiB would have to be read</source>
        <translation>Файл слишком велик: пришлось бы прочитать больше %1 МиБ</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>UTF-16 text: save the file as plain text</source>
        <translation>Текст в кодировке UTF-16: сохраните файл как обычный текст</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Открыто слишком много файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Нет доступа к файлу</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The picture could not be encoded as PNG</source>
        <translation>Не удалось закодировать рисунок в PNG</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Точечный рисунок (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Векторный рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>TikZ picture (*.tex)</source>
        <translation>Рисунок TikZ для LaTeX (*.tex)</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The project file is for task %1, but the tasks are numbered 1 to 4</source>
        <translation>Файл проекта относится к задаче %1, а задачи пронумерованы от 1 до 4</translation>
    </message>
    <message>
        <source>Only the first 65535 minimal supports are listed.</source>
        <translation>Перечислены только первые 65535 минимальных опор.</translation>
    </message>
    <message>
        <source>The project name must be on one line</source>
        <translation>Имя проекта должно умещаться в одну строку</translation>
    </message>
    <message>
        <source>The project has not been loaded yet!</source>
        <translation>Проект ещё не загружен!</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>The weighted graph is drawn below; its weight matrix follows, as the input file gives it (the vertex count, then one row per vertex, 0 for no edge).</source>
        <translation>Взвешенный граф изображён ниже; за рисунком следует его матрица весов в том виде, в каком её задаёт входной файл (число вершин, затем по строке на каждую вершину, 0 — нет ребра).</translation>
    </message>
    <message>
        <source>The weighted graph is given below by its weight matrix, as the input file gives it (the vertex count, then one row per vertex, 0 for no edge).</source>
        <translation>Взвешенный граф задан ниже матрицей весов в том виде, в каком её задаёт входной файл (число вершин, затем по строке на каждую вершину, 0 — нет ребра).</translation>
    </message>
    <message>
        <source>The bipartite graph is drawn below; its matrix follows, as the input file gives it (the sizes of the two parts, then one row per vertex of the first part over the vertices of the second part, which are numbered on from the first part&apos;s).</source>
        <translation>Двудольный граф изображён ниже; за рисунком следует его матрица в том виде, в каком её задаёт входной файл (размеры двух долей, затем по строке на каждую вершину первой доли по вершинам второй доли, которые нумеруются вслед за вершинами первой).</translation>
    </message>
    <message>
        <source>The bipartite graph is given below by its matrix, as the input file gives it (the sizes of the two parts, then one row per vertex of the first part over the vertices of the second part, which are numbered on from the first part&apos;s).</source>
        <translation>Двудольный граф задан ниже матрицей в том виде, в каком её задаёт входной файл (размеры двух долей, затем по строке на каждую вершину первой доли по вершинам второй доли, которые нумеруются вслед за вершинами первой).</translation>
    </message>
    <message>
        <source>The graph is drawn below; its matrix follows, as the input file gives it (the vertex count, then one row per vertex, 0 for no edge).</source>
        <translation>Граф изображён ниже; за рисунком следует его матрица в том виде, в каком её задаёт входной файл (число вершин, затем по строке на каждую вершину, 0 — нет ребра).</translation>
    </message>
    <message>
        <source>The graph is given below by its matrix, as the input file gives it (the vertex count, then one row per vertex, 0 for no edge).</source>
        <translation>Граф задан ниже матрицей в том виде, в каком её задаёт входной файл (число вершин, затем по строке на каждую вершину, 0 — нет ребра).</translation>
    </message>
    <message>
        <source>%1: the edge of pass %2</source>
        <translation>%1: ребро прохода %2</translation>
    </message>
    <message>
        <source>Prim&apos;s method grows a minimum spanning tree of this graph from vertex 1. Each pass adds the lightest edge that leaves the tree; of edges equally light, the first in row order. Which edge does pass %1 add?</source>
        <translation>Алгоритм Прима строит остов минимального веса этого графа, начиная с вершины 1. Каждый проход добавляет самое лёгкое ребро, выходящее из остова, а из рёбер равного веса — первое в порядке строк. Какое ребро добавляет проход %1?</translation>
    </message>
    <message>
        <source>%1-%2 (weight %3)</source>
        <translation>%1-%2 (вес %3)</translation>
    </message>
    <message>
        <source>%1: which vertices are joints</source>
        <translation>%1: какие вершины — точки сочленения</translation>
    </message>
    <message>
        <source>Which vertices of this graph are articulation points (joints)? A vertex is a joint when removing it leaves more components than the graph has. Choose every joint, or none.</source>
        <translation>Какие вершины этого графа являются точками сочленения? Вершина — точка сочленения, если после её удаления компонент связности становится больше, чем в графе. Выберите все точки сочленения или ни одной вершины.</translation>
    </message>
    <message>
        <source>Vertex %1</source>
        <translation>Вершина %1</translation>
    </message>
    <message>
        <source>None of the vertices</source>
        <translation>Ни одна из вершин</translation>
    </message>
    <message>
        <source>Task %1, seed %2</source>
        <translation>Задача %1, зерно %2</translation>
    </message>
    <message>
        <source>The picture of %1 could not be drawn</source>
        <translation>Не удалось нарисовать рисунок упражнения «%1»</translation>
    </message>
    <message>
        <source>%1: the tree&apos;s weight</source>
        <translation>%1: вес остова</translation>
    </message>
    <message>
        <source>Find a minimum spanning tree of this weighted graph by Prim&apos;s method, grown from vertex 1. What does the tree weigh (the sum of its edges&apos; weights)?</source>
        <translation>Постройте остов минимального веса этого взвешенного графа алгоритмом Прима, начиная с вершины 1. Каков вес остова (сумма весов его рёбер)?</translation>
    </message>
    <message>
        <source>%1: the graph has more than %2 minimal supports; its question is left out.</source>
        <translation>%1: у графа больше %2 минимальных опор, и вопрос о них пропущен.</translation>
    </message>
    <message>
        <source>%1: the number of minimal supports</source>
        <translation>%1: число минимальных опор</translation>
    </message>
    <message>
        <source>A support of a graph is a set of vertices that meets every edge; it is minimal when no vertex can be left out of it. How many minimal supports does this graph have?</source>
        <translation>Опора графа — множество вершин, содержащее хотя бы один конец каждого ребра; опора минимальна, если из неё нельзя удалить ни одной вершины. Сколько минимальных опор у этого графа?</translation>
    </message>
    <message>
        <source>%1: the size of a largest matching</source>
        <translation>%1: размер наибольшего паросочетания</translation>
    </message>
    <message>
        <source>Find a largest matching of this bipartite graph by Ford and Fulkerson&apos;s labelling method. How many edges does it have?</source>
        <translation>Найдите наибольшее паросочетание этого двудольного графа методом расстановки меток Форда — Фалкерсона. Сколько в нём рёбер?</translation>
    </message>
    <message>
        <source>%1: the number of joints</source>
        <translation>%1: число точек сочленения</translation>
    </message>
    <message>
        <source>A joint (articulation point) of a graph is a vertex whose removal leaves more components than the graph has. How many joints does this graph have?</source>
        <translation>Точка сочленения графа — вершина, после удаления которой компонент связности становится больше, чем в графе. Сколько точек сочленения у этого графа?</translation>
    </message>
    <message>
        <source>The graph of the exercise</source>
        <translation>Граф упражнения</translation>
    </message>
    <message>
        <source>The method&apos;s steps:</source>
        <translation>Шаги метода:</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>Ваш ответ верен.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Ваш ответ верен частично.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>Ваш ответ неверен.</translation>
    </message>
    <message>
        <source>Korvane exercises for task %1</source>
        <translation>Упражнения Korvane к задаче %1</translation>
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
    <name>SavedSession</name>
    <message>
        <source>Not a saved practice session: %1</source>
        <translation>Это не сохранённый сеанс практики: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0</source>
        <translation>&quot;%1&quot; — не целое неотрицательное число</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; — ни true, ни false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; — не текст</translation>
    </message>
    <message>
        <source>a move is not an object</source>
        <translation>ход — не объект</translation>
    </message>
    <message>
        <source>a move&apos;s &quot;kind&quot; is no kind of verdict: %1</source>
        <translation>&quot;kind&quot; хода не называет вид оценки: %1</translation>
    </message>
    <message>
        <source>a move&apos;s &quot;taken&quot; is neither text nor null</source>
        <translation>&quot;taken&quot; хода — ни текст, ни null</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>не JSON: %1 в позиции %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>it has no &quot;moves&quot;</source>
        <translation>в нём нет &quot;moves&quot;</translation>
    </message>
    <message>
        <source>&quot;task&quot; is not 1 to 4</source>
        <translation>&quot;task&quot; — не число от 1 до 4</translation>
    </message>
    <message>
        <source>&quot;mode&quot; is neither steps nor supports</source>
        <translation>&quot;mode&quot; — ни steps, ни supports</translation>
    </message>
    <message>
        <source>more steps right first time than steps</source>
        <translation>шагов, верных с первого раза, больше, чем всех шагов</translation>
    </message>
    <message>
        <source>&quot;pattern&quot; is neither an object nor null</source>
        <translation>&quot;pattern&quot; — ни объект, ни null</translation>
    </message>
    <message>
        <source>&quot;seed&quot; is not a whole number</source>
        <translation>&quot;seed&quot; — не целое число</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>The project has not been loaded yet...</source>
        <translation>Проект ещё не загружен...</translation>
    </message>
    <message>
        <source>Vertexes: %1; </source>
        <translation>Вершин: %1; </translation>
    </message>
    <message>
        <source>Edges: %1; </source>
        <translation>Рёбер: %1; </translation>
    </message>
    <message>
        <source>Weight: %1; </source>
        <translation>Вес: %1; </translation>
    </message>
</context>
<context>
    <name>Summarize</name>
    <message>
        <source>Not a checked answer: &quot;task&quot; is not 1 to 4</source>
        <translation>Это не проверенный ответ: &quot;task&quot; — не число от 1 до 4</translation>
    </message>
    <message>
        <source>Not a checked answer: it has no &quot;correct&quot; or no &quot;faults&quot;</source>
        <translation>Это не проверенный ответ: в нём нет &quot;correct&quot; или &quot;faults&quot;</translation>
    </message>
    <message>
        <source>Not a saved session or a --check --json document: it is not a JSON object</source>
        <translation>Это не сохранённый сеанс и не документ --check --json: это не объект JSON</translation>
    </message>
    <message>
        <source>%1 does not go with --summarize, which reads saved sessions and checked answers</source>
        <translation>%1 не сочетается с --summarize, который читает сохранённые сеансы и проверенные ответы</translation>
    </message>
    <message>
        <source>--summarize needs the files or the folder to summarise</source>
        <translation>для --summarize нужны файлы или папка, которые надо свести</translation>
    </message>
    <message>
        <source>Nothing to summarise: no file was found.</source>
        <translation>Сводить нечего: не найдено ни одного файла.</translation>
    </message>
    <message>
        <source>Nothing to summarise: no file could be read.</source>
        <translation>Сводить нечего: не удалось прочитать ни одного файла.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file could not be read.|%1 of %n files could not be read.</source>
        <translation>
            <numerusform>Не удалось прочитать %1 из %n файла.</numerusform>
            <numerusform>Не удалось прочитать %1 из %n файлов.</numerusform>
            <numerusform>Не удалось прочитать %1 из %n файлов.</numerusform>
        </translation>
    </message>
</context>
</TS>
