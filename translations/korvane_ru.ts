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
    <name>AnswerCheck</name>
    <message>
        <source>%1 is not an edge of the graph.</source>
        <translation>%1 — не ребро графа.</translation>
    </message>
    <message>
        <source>%1 are not edges of the graph.</source>
        <translation>%1 — не рёбра графа.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>UTF-16 text: save the file as plain text</source>
        <translation>текст в UTF-16: сохраните файл как обычный текст</translation>
    </message>
    <message>
        <source>weight %1 is above 255</source>
        <translation>вес %1 больше 255</translation>
    </message>
    <message>
        <source>The matrix holds %1 in row %2 only; it counts as an edge.</source>
        <translation>Ребро %1 записано в матрице только в строке %2; оно всё равно засчитывается.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is written %2 time; it counts once.|%1 is written %2 times; it counts once.</source>
        <translation>
            <numerusform>Ребро %1 записано %2 раз; оно засчитывается один раз.</numerusform>
            <numerusform>Ребро %1 записано %2 раза; оно засчитывается один раз.</numerusform>
            <numerusform>Ребро %1 записано %2 раз; оно засчитывается один раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>The support on line %3 leaves the edge %1 uncovered: neither end of it is in %2.</source>
        <translation>Опора в строке %3 не покрывает ребро %1: ни один его конец не лежит в %2.</translation>
    </message>
    <message>
        <source>The support on line %3 leaves the edges %1 uncovered: neither end of them is in %2.</source>
        <translation>Опора в строке %3 не покрывает рёбра %1: ни у одного из них ни один конец не лежит в %2.</translation>
    </message>
    <message>
        <source>The support leaves the edge %1 uncovered: neither end of it is in %2.</source>
        <translation>Опора не покрывает ребро %1: ни один его конец не лежит в %2.</translation>
    </message>
    <message>
        <source>The support leaves the edges %1 uncovered: neither end of them is in %2.</source>
        <translation>Опора не покрывает рёбра %1: ни у одного из них ни один конец не лежит в %2.</translation>
    </message>
    <message>
        <source>Vertex %1 can be dropped from the support on line %3 %2: it has no edge.</source>
        <translation>Вершину %1 можно убрать из опоры %2 в строке %3: у неё нет рёбер.</translation>
    </message>
    <message>
        <source>Vertex %1 can be dropped from the support %2: it has no edge.</source>
        <translation>Вершину %1 можно убрать из опоры %2: у неё нет рёбер.</translation>
    </message>
    <message>
        <source>Vertex %1 can be dropped from the support on line %3 %2: its edge %4 has its other end in the support.</source>
        <translation>Вершину %1 можно убрать из опоры %2 в строке %3: второй конец её ребра %4 лежит в опоре.</translation>
    </message>
    <message>
        <source>Vertex %1 can be dropped from the support %2: its edge %4 has its other end in the support.</source>
        <translation>Вершину %1 можно убрать из опоры %2: второй конец её ребра %4 лежит в опоре.</translation>
    </message>
    <message>
        <source>Vertex %1 can be dropped from the support on line %3 %2: each of its edges %4 has its other end in the support.</source>
        <translation>Вершину %1 можно убрать из опоры %2 в строке %3: у каждого из её рёбер %4 второй конец лежит в опоре.</translation>
    </message>
    <message>
        <source>Vertex %1 can be dropped from the support %2: each of its edges %4 has its other end in the support.</source>
        <translation>Вершину %1 можно убрать из опоры %2: у каждого из её рёбер %4 второй конец лежит в опоре.</translation>
    </message>
    <message>
        <source>Vertices %1 can each be dropped from the support on line %3 %2: every edge at each of them has its other end in the support.</source>
        <translation>Каждую из вершин %1 можно убрать из опоры %2 в строке %3: у каждого ребра при любой из них второй конец лежит в опоре.</translation>
    </message>
    <message>
        <source>Vertices %1 can each be dropped from the support %2: every edge at each of them has its other end in the support.</source>
        <translation>Каждую из вершин %1 можно убрать из опоры %2: у каждого ребра при любой из них второй конец лежит в опоре.</translation>
    </message>
    <message>
        <source>&apos;-&apos; has no place in a support: list its vertices, as in 1 3</source>
        <translation>знаку «-» не место в опоре: перечислите её вершины, например 1 3</translation>
    </message>
    <message numerus="yes">
        <source>Vertex %1 is written %2 time on line %3; it counts once.|Vertex %1 is written %2 times on line %3; it counts once.</source>
        <translation>
            <numerusform>Вершина %1 записана в строке %3 %2 раз; она засчитывается один раз.</numerusform>
            <numerusform>Вершина %1 записана в строке %3 %2 раза; она засчитывается один раз.</numerusform>
            <numerusform>Вершина %1 записана в строке %3 %2 раз; она засчитывается один раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vertices are written more than once on %1 more line too; each counts once on its line.|Vertices are written more than once on %1 more lines too; each counts once on its line.</source>
        <translation>
            <numerusform>Ещё в %1 строке вершины тоже записаны больше одного раза; в своей строке каждая засчитывается один раз.</numerusform>
            <numerusform>Ещё в %1 строках вершины тоже записаны больше одного раза; в своей строке каждая засчитывается один раз.</numerusform>
            <numerusform>Ещё в %1 строках вершины тоже записаны больше одного раза; в своей строке каждая засчитывается один раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The supports on %1 more line, %2, are no minimal supports either; the first %3 are explained.|The supports on %1 more lines, %2, are no minimal supports either; the first %3 are explained.</source>
        <translation>
            <numerusform>Опоры ещё в %1 строке (%2) тоже не минимальные опоры; объяснены первые %3.</numerusform>
            <numerusform>Опоры ещё в %1 строках (%2) тоже не минимальные опоры; объяснены первые %3.</numerusform>
            <numerusform>Опоры ещё в %1 строках (%2) тоже не минимальные опоры; объяснены первые %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 more support is listed more than once too; the first %2 are named.|%1 more supports are listed more than once too; the first %2 are named.</source>
        <translation>
            <numerusform>Ещё %1 опора тоже указана больше одного раза; названы первые %2.</numerusform>
            <numerusform>Ещё %1 опоры тоже указаны больше одного раза; названы первые %2.</numerusform>
            <numerusform>Ещё %1 опор тоже указаны больше одного раза; названы первые %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>1 of the %n minimal support is missing: %1.|1 of the %n minimal supports is missing: %1.</source>
        <translation>
            <numerusform>Пропущена минимальная опора %1 (всего их %n).</numerusform>
            <numerusform>Пропущена минимальная опора %1 (всего их %n).</numerusform>
            <numerusform>Пропущена минимальная опора %1 (всего их %n).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n minimal support are missing: %2.|%1 of the %n minimal supports are missing: %2.</source>
        <translation>
            <numerusform>Пропущены минимальные опоры %2 (%1 из %n).</numerusform>
            <numerusform>Пропущены минимальные опоры %2 (%1 из %n).</numerusform>
            <numerusform>Пропущены минимальные опоры %2 (%1 из %n).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n minimal support are missing; the first in the report&apos;s order are %2.|%1 of the %n minimal supports are missing; the first in the report&apos;s order are %2.</source>
        <translation>
            <numerusform>Пропущены %1 из %n минимальной опоры; первые из них в порядке отчёта — %2.</numerusform>
            <numerusform>Пропущены %1 из %n минимальных опор; первые из них в порядке отчёта — %2.</numerusform>
            <numerusform>Пропущены %1 из %n минимальных опор; первые из них в порядке отчёта — %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The graph has more than 65535 minimal supports; the answer is compared with the first 65535, as the task lists them.</source>
        <translation>У графа больше 65535 минимальных опор; ответ сравнивается с первыми 65535 в том порядке, в каком их перечисляет задача.</translation>
    </message>
    <message>
        <source>The supports stand in another order than the report&apos;s; the order does not matter.</source>
        <translation>Опоры перечислены не в том порядке, что в отчёте; порядок не важен.</translation>
    </message>
    <message>
        <source>%1 in row %2 and %3 in row %4</source>
        <translation>%1 в строке %2 и %3 в строке %4</translation>
    </message>
    <message>
        <source>%1 the weight %2 (the graph&apos;s edge weighs %3)</source>
        <translation>у ребра %1 вес %2 (в графе — %3)</translation>
    </message>
    <message>
        <source>The matrix gives %1; a tree&apos;s matrix holds each edge with the graph&apos;s weight.</source>
        <translation>В матрице %1; в матрице остова каждое ребро стоит со своим весом из графа.</translation>
    </message>
    <message>
        <source>The tree weighs %1, but the lightest weighs %2. Adding %3 (weight %4) closes the cycle %5, %6; removing %7 (weight %8) from it leaves a spanning tree that weighs %9.</source>
        <translation>Вес этого остова %1, а остова минимального веса — %2. Ребро %3 (вес %4) замыкает цикл %5, %6; если убрать из него ребро %7 (вес %8), получится остов веса %9.</translation>
    </message>
    <message>
        <source>This is a lightest spanning tree (weight %1), though not the one Prim&apos;s method from vertex 1 builds: its step %2 takes %3 (weight %4), which this tree does not hold.</source>
        <translation>Это остов минимального веса (вес %1), но не тот, который строит метод Прима из вершины 1: на шаге %2 метод берёт ребро %3 (вес %4), а в этом остове его нет.</translation>
    </message>
    <message>
        <source>The graph is not connected: the tree asked for spans vertex 1&apos;s component, %1, as the task builds it.</source>
        <translation>Граф несвязен: искомый остов, как его строит задача, покрывает компоненту связности вершины 1, %1.</translation>
    </message>
    <message>
        <source>%1 is a loop, a cycle by itself; a tree has no cycle, and the task never takes a loop.</source>
        <translation>Ребро %1 — петля, то есть само по себе цикл; в остове нет циклов, и задача никогда не берёт петлю.</translation>
    </message>
    <message>
        <source>%1 closes the cycle %2, %3 with the edges before it; a tree has no cycle.</source>
        <translation>Ребро %1 вместе с рёбрами перед ним замыкает цикл %2, %3; в остове нет циклов.</translation>
    </message>
    <message>
        <source>%1 also closes a cycle with the edges before it; a tree has no cycle.</source>
        <translation>Ребро %1 тоже замыкает цикл с рёбрами перед ним; в остове нет циклов.</translation>
    </message>
    <message>
        <source>%1 also close cycles with the edges before them; a tree has no cycle.</source>
        <translation>Рёбра %1 тоже замыкают циклы с рёбрами перед ними; в остове нет циклов.</translation>
    </message>
    <message>
        <source>%1 lies outside vertex 1&apos;s component %2; the tree asked for spans that component only.</source>
        <translation>Ребро %1 лежит вне компоненты связности вершины 1, %2; искомый остов покрывает только эту компоненту.</translation>
    </message>
    <message>
        <source>%1 lie outside vertex 1&apos;s component %2; the tree asked for spans that component only.</source>
        <translation>Рёбра %1 лежат вне компоненты связности вершины 1, %2; искомый остов покрывает только эту компоненту.</translation>
    </message>
    <message>
        <source>The edges do not reach vertex %1 from vertex 1, though the graph joins it to vertex 1; a spanning tree reaches every vertex of vertex 1&apos;s component.</source>
        <translation>Рёбра ответа не доходят от вершины 1 до вершины %1, хотя в графе она связана с вершиной 1; остов доходит до каждой вершины компоненты связности вершины 1.</translation>
    </message>
    <message>
        <source>The edges do not reach vertices %1 from vertex 1, though the graph joins them to vertex 1; a spanning tree reaches every vertex of vertex 1&apos;s component.</source>
        <translation>Рёбра ответа не доходят от вершины 1 до вершин %1, хотя в графе они связаны с вершиной 1; остов доходит до каждой вершины компоненты связности вершины 1.</translation>
    </message>
    <message>
        <source>the answer names no support: write its vertices on one line, as in 1 3, or {} for the empty one</source>
        <translation>в ответе нет опоры: запишите её вершины в одну строку, например 1 3, или {} для пустой</translation>
    </message>
    <message>
        <source>one support is checked at a time, and this is a second line; check the whole list instead</source>
        <translation>за раз проверяется одна опора, а это уже вторая строка; проверьте лучше весь список</translation>
    </message>
    <message>
        <source>%1 has both ends in one part; a pair joins a first-part vertex (1..%2) to a second-part vertex (%3..%4).</source>
        <translation>У пары %1 оба конца в одной доле; пара соединяет вершину первой доли (1..%2) с вершиной второй доли (%3..%4).</translation>
    </message>
    <message>
        <source>%1 have both ends in one part; a pair joins a first-part vertex (1..%2) to a second-part vertex (%3..%4).</source>
        <translation>У пар %1 оба конца в одной доле; пара соединяет вершину первой доли (1..%2) с вершиной второй доли (%3..%4).</translation>
    </message>
    <message numerus="yes">
        <source>Vertex %1 is in %n pair, %2; in a matching each vertex is in one pair at most.|Vertex %1 is in %n pairs, %2; in a matching each vertex is in one pair at most.</source>
        <translation>
            <numerusform>Вершина %1 входит в %n пару (%2); в паросочетании каждая вершина входит не больше чем в одну пару.</numerusform>
            <numerusform>Вершина %1 входит в %n пары (%2); в паросочетании каждая вершина входит не больше чем в одну пару.</numerusform>
            <numerusform>Вершина %1 входит в %n пар (%2); в паросочетании каждая вершина входит не больше чем в одну пару.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A larger matching exists: the path %1 joins two unmatched vertices, %2 and %3, by edges that are in turn outside and inside the matching; swapping them gives %n pair instead of %4 (the largest has %5).|A larger matching exists: the path %1 joins two unmatched vertices, %2 and %3, by edges that are in turn outside and inside the matching; swapping them gives %n pairs instead of %4 (the largest has %5).</source>
        <translation>
            <numerusform>Есть паросочетание больше. Цепь %1 соединяет две свободные вершины, %2 и %3, рёбрами, которые поочерёдно не входят и входят в паросочетание; если поменять их роли, получится %n пара вместо %4 (в наибольшем паросочетании %5).</numerusform>
            <numerusform>Есть паросочетание больше. Цепь %1 соединяет две свободные вершины, %2 и %3, рёбрами, которые поочерёдно не входят и входят в паросочетание; если поменять их роли, получится %n пары вместо %4 (в наибольшем паросочетании %5).</numerusform>
            <numerusform>Есть паросочетание больше. Цепь %1 соединяет две свободные вершины, %2 и %3, рёбрами, которые поочерёдно не входят и входят в паросочетание; если поменять их роли, получится %n пар вместо %4 (в наибольшем паросочетании %5).</numerusform>
        </translation>
    </message>
    <message>
        <source>The graph has no edge, so the largest matching is empty.</source>
        <translation>В графе нет рёбер, поэтому наибольшее паросочетание пусто.</translation>
    </message>
    <message numerus="yes">
        <source>No matching has more than %n pair: the vertices %1 touch every edge, and each pair needs one of them to itself.|No matching has more than %n pairs: the vertices %1 touch every edge, and each pair needs one of them to itself.</source>
        <translation>
            <numerusform>Ни в одном паросочетании нет больше %n пары: вершины %1 покрывают все рёбра, а каждой паре нужна своя из них.</numerusform>
            <numerusform>Ни в одном паросочетании нет больше %n пар: вершины %1 покрывают все рёбра, а каждой паре нужна своя из них.</numerusform>
            <numerusform>Ни в одном паросочетании нет больше %n пар: вершины %1 покрывают все рёбра, а каждой паре нужна своя из них.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task&apos;s method finds another largest matching: %1.</source>
        <translation>Метод задачи находит другое наибольшее паросочетание: %1.</translation>
    </message>
    <message>
        <source>&apos;-&apos; has no place in a list of joints: list the vertices, as in 2 5</source>
        <translation>знаку «-» не место в списке точек сочленения: перечислите вершины, например 2 5</translation>
    </message>
    <message numerus="yes">
        <source>Vertex %1 is written %2 time; it counts once.|Vertex %1 is written %2 times; it counts once.</source>
        <translation>
            <numerusform>Вершина %1 записана %2 раз; она засчитывается один раз.</numerusform>
            <numerusform>Вершина %1 записана %2 раза; она засчитывается один раз.</numerusform>
            <numerusform>Вершина %1 записана %2 раз; она засчитывается один раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vertex %1 is not a joint: without it the graph has %n component, and with it %2; a joint is a vertex whose removal raises the count.|Vertex %1 is not a joint: without it the graph has %n components, and with it %2; a joint is a vertex whose removal raises the count.</source>
        <translation>
            <numerusform>Вершина %1 не является точкой сочленения: без неё в графе %n компонента связности, а с ней %2. Точка сочленения — это вершина, удаление которой увеличивает число компонент.</numerusform>
            <numerusform>Вершина %1 не является точкой сочленения: без неё в графе %n компоненты связности, а с ней %2. Точка сочленения — это вершина, удаление которой увеличивает число компонент.</numerusform>
            <numerusform>Вершина %1 не является точкой сочленения: без неё в графе %n компонент связности, а с ней %2. Точка сочленения — это вершина, удаление которой увеличивает число компонент.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vertex %1 is a joint and is not listed: removing it splits its component into %2.</source>
        <translation>Вершина %1 — точка сочленения, а в ответе её нет: после её удаления компонента связности распадается на %2.</translation>
    </message>
    <message>
        <source>The graph has no joint: removing any one vertex leaves no more components than before.</source>
        <translation>В графе нет точек сочленения: после удаления любой одной вершины компонент связности не становится больше.</translation>
    </message>
    <message>
        <source>The support on line %3 leaves the loop at vertex %1 uncovered: only its own vertex covers a loop, and %1 is not in %2.</source>
        <translation>Опора в строке %3 не покрывает петлю при вершине %1: петлю покрывает только её собственная вершина, а вершины %1 нет в %2.</translation>
    </message>
    <message>
        <source>The support on line %3 leaves the loops at vertices %1 uncovered: only its own vertex covers a loop, and none of %1 is in %2.</source>
        <translation>Опора в строке %3 не покрывает петли при вершинах %1: петлю покрывает только её собственная вершина, а ни одной из вершин %1 нет в %2.</translation>
    </message>
    <message>
        <source>The support leaves the loop at vertex %1 uncovered: only its own vertex covers a loop, and %1 is not in %2.</source>
        <translation>Опора не покрывает петлю при вершине %1: петлю покрывает только её собственная вершина, а вершины %1 нет в %2.</translation>
    </message>
    <message>
        <source>The support leaves the loops at vertices %1 uncovered: only its own vertex covers a loop, and none of %1 is in %2.</source>
        <translation>Опора не покрывает петли при вершинах %1: петлю покрывает только её собственная вершина, а ни одной из вершин %1 нет в %2.</translation>
    </message>
    <message numerus="yes">
        <source>The support %1 is listed %2 time, on lines %3; it counts once.|The support %1 is listed %2 times, on lines %3; it counts once.</source>
        <translation>
            <numerusform>Опора %1 указана %2 раз, в строках %3; она засчитывается один раз.</numerusform>
            <numerusform>Опора %1 указана %2 раза, в строках %3; она засчитывается один раз.</numerusform>
            <numerusform>Опора %1 указана %2 раз, в строках %3; она засчитывается один раз.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerText</name>
    <message>
        <source>a pair needs two vertices, i-j or i j</source>
        <translation>в паре нужны две вершины: i-j или i j</translation>
    </message>
    <message numerus="yes">
        <source>a line without &apos;-&apos; holds one pair i j, and this one has %n number|a line without &apos;-&apos; holds one pair i j, and this one has %n numbers</source>
        <translation>
            <numerusform>в строке без «-» записывается одна пара i j, а в этой строке %n число</numerusform>
            <numerusform>в строке без «-» записывается одна пара i j, а в этой строке %n числа</numerusform>
            <numerusform>в строке без «-» записывается одна пара i j, а в этой строке %n чисел</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;-&apos; must stand between two vertices, as in 1-2</source>
        <translation>«-» должен стоять между двумя вершинами, как в 1-2</translation>
    </message>
    <message>
        <source>%1 is not part of a pair i-j; on a line with &apos;-&apos; every pair is written i-j</source>
        <translation>%1 не входит в пару i-j; в строке с «-» каждая пара записывается как i-j</translation>
    </message>
    <message>
        <source>a pair joins two vertices; write a path as its pairs, such as 1-2, 2-3</source>
        <translation>пара соединяет две вершины; цепь записывайте по парам, например 1-2, 2-3</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 — не целое число</translation>
    </message>
    <message>
        <source>&apos;-&apos; stands where a vertex is expected</source>
        <translation>«-» стоит там, где ожидается вершина</translation>
    </message>
    <message>
        <source>the graph has no vertex, so %1 names none</source>
        <translation>в графе нет вершин, поэтому %1 не обозначает ни одной</translation>
    </message>
    <message>
        <source>vertex %1 is outside 1..%2</source>
        <translation>вершина %1 не лежит в 1..%2</translation>
    </message>
</context>
<context>
    <name>AnswerVerdict</name>
    <message>
        <source>Cannot read the answer: line %1, column %2: %3</source>
        <translation>Не удаётся прочитать ответ: строка %1, позиция %2: %3</translation>
    </message>
    <message>
        <source>Correct.</source>
        <translation>Верно.</translation>
    </message>
    <message numerus="yes">
        <source>Wrong: %n fault.|Wrong: %n faults.</source>
        <translation>
            <numerusform>Неверно: %n ошибка.</numerusform>
            <numerusform>Неверно: %n ошибки.</numerusform>
            <numerusform>Неверно: %n ошибок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Замечание: %1</translation>
    </message>
    <message>
        <source>Not an edge</source>
        <translation>Не ребро</translation>
    </message>
    <message>
        <source>Another weight than the graph&apos;s</source>
        <translation>Вес не тот, что в графе</translation>
    </message>
    <message>
        <source>A cycle</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Not a spanning tree</source>
        <translation>Не остов</translation>
    </message>
    <message>
        <source>Outside vertex 1&apos;s component</source>
        <translation>Вне компоненты связности вершины 1</translation>
    </message>
    <message>
        <source>Not the lightest tree</source>
        <translation>Остов не минимального веса</translation>
    </message>
    <message>
        <source>Not a minimal support</source>
        <translation>Не минимальная опора</translation>
    </message>
    <message>
        <source>An edge left uncovered</source>
        <translation>Непокрытое ребро</translation>
    </message>
    <message>
        <source>Supports missing</source>
        <translation>Пропущены опоры</translation>
    </message>
    <message>
        <source>Listed twice</source>
        <translation>Указана дважды</translation>
    </message>
    <message>
        <source>Both ends in one part</source>
        <translation>Оба конца в одной доле</translation>
    </message>
    <message>
        <source>A vertex in two pairs</source>
        <translation>Вершина в двух парах</translation>
    </message>
    <message>
        <source>Not the largest matching</source>
        <translation>Не наибольшее паросочетание</translation>
    </message>
    <message>
        <source>Not a joint</source>
        <translation>Не точка сочленения</translation>
    </message>
    <message>
        <source>A joint missing</source>
        <translation>Пропущена точка сочленения</translation>
    </message>
</context>
<context>
    <name>CheckAnswerForm</name>
    <message>
        <source>Check answer</source>
        <translation>Проверка ответа</translation>
    </message>
    <message>
        <source>Check one support</source>
        <translation>Проверить одну опору</translation>
    </message>
    <message>
        <source>Check the one support written as a minimal support, instead of the list of all of them</source>
        <translation>Проверить записанную опору как одну минимальную опору, а не как список всех опор</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Answer picture</source>
        <translation>Рисунок ответа</translation>
    </message>
    <message>
        <source>Green: the answer. Magenta: the faults. Cyan: the fault chosen in the list.</source>
        <translation>Зелёным показан ответ, малиновым — ошибки, голубым — ошибка, выбранная в списке.</translation>
    </message>
    <message>
        <source>Edge weights</source>
        <translation>Веса рёбер</translation>
    </message>
    <message>
        <source>Write each edge&apos;s weight on the picture</source>
        <translation>Подписать на рисунке вес каждого ребра</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Замечание: %1</translation>
    </message>
    <message>
        <source>Pattern: %1</source>
        <translation>Типичная ошибка: %1</translation>
    </message>
    <message>
        <source>Yours, line %1: %2</source>
        <translation>Ваша, строка %1: %2</translation>
    </message>
    <message>
        <source>Yours: %1</source>
        <translation>Ваша: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Пропущена: %1</translation>
    </message>
    <message>
        <source>Listed twice: %1</source>
        <translation>Указана дважды: %1</translation>
    </message>
</context>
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
        <translation>Типичная ошибка: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Далее: %1</translation>
    </message>
    <message>
        <source>there is no step %1; the steps are numbered 1 to %2</source>
        <translation>шага %1 нет: шаги пронумерованы от 1 до %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>--bank takes moodle-xml, gift or scorm12, not &apos;%1&apos;</source>
        <translation>--bank принимает moodle-xml, gift или scorm12, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--mastery-score takes a score from 0 to 100, not &apos;%1&apos;</source>
        <translation>--mastery-score принимает балл от 0 до 100, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option --web needs the page&apos;s folder</source>
        <translation>параметру --web нужна папка страницы</translation>
    </message>
    <message>
        <source>--count N goes with --bank moodle-xml|gift|scorm12</source>
        <translation>--count N указывается вместе с --bank moodle-xml|gift|scorm12</translation>
    </message>
    <message>
        <source>%1 goes with --bank scorm12</source>
        <translation>%1 указывается вместе с --bank scorm12</translation>
    </message>
    <message>
        <source>--bank scorm12 takes seeds up to %1; give a smaller --seed S</source>
        <translation>--bank scorm12 принимает зёрна не больше %1; задайте меньшее --seed S</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>keep the input unsolved (default: run the task)</source>
        <translation>оставить вход нерешённым (по умолчанию задача выполняется)</translation>
    </message>
    <message>
        <source>write the report to FILE as &quot;Save result...&quot; does (CR LF lines);
without it the report goes to standard output with LF line ends</source>
        <translation>записать отчёт в FILE так же, как его сохраняет окно (строки с CR LF);
без него отчёт идёт в стандартный вывод со строками, оканчивающимися LF</translation>
    </message>
    <message>
        <source>print the status line of the shown view as the last line of standard output</source>
        <translation>напечатать строку состояния показанного вида
последней строкой стандартного вывода</translation>
    </message>
    <message>
        <source>the view the picture and the status line show (K = the K-th support, Task 2);
default: the view the task shows after the command</source>
        <translation>вид, который показывают рисунок и строка состояния (K — K-я опора, задача 2);
по умолчанию — вид, который задача показывает после команды</translation>
    </message>
    <message>
        <source>save the picture as &quot;Save image...&quot; does: the 475 x 475 BMP, or by FILE&apos;s ending
PNG (.png), SVG drawing (.svg) or TikZ picture for LaTeX (.tex)</source>
        <translation>сохранить рисунок так же, как окно: BMP 475 x 475 или, по окончанию имени FILE,
PNG (.png), рисунок SVG (.svg) или рисунок TikZ для LaTeX (.tex)</translation>
    </message>
    <message>
        <source>save the project file as &quot;Save&quot; writes it (FILE used as given)</source>
        <translation>сохранить файл проекта так же, как команда Сохранить (имя FILE берётся как есть)</translation>
    </message>
    <message>
        <source>write the steps of the task&apos;s method, one line each, &quot;N. text&quot; (- for standard output)</source>
        <translation>записать шаги метода задачи, по строке на шаг: «N. текст» (- — стандартный вывод)</translation>
    </message>
    <message>
        <source>check a student&apos;s answer to the task (- for standard input): a verdict line
(&quot;Correct.&quot;, &quot;Wrong: N faults.&quot; or &quot;Cannot read the answer: ...&quot;), then
&quot;kind: sentence&quot; per fault and &quot;Note: sentence&quot; per note; a Task 2 answer is
the list of every minimal support, one per line</source>
        <translation>проверить ответ студента к задаче (- — стандартный ввод): строка оценки (ответ
верен, число ошибок или почему ответ не удалось прочитать), затем по строке
«вид: фраза» на каждую ошибку и по строке на каждое замечание; ответ к задаче 2 —
список всех минимальных опор, по одной в строке</translation>
    </message>
    <message>
        <source>with --check on Task 2: the answer is one minimal support, checked alone</source>
        <translation>с --check в задаче 2: ответ — одна минимальная опора, проверяемая отдельно</translation>
    </message>
    <message>
        <source>play a student&apos;s moves, one per line (- for standard input), through the steps
of the task&apos;s method, each move checked as the Steps window&apos;s Practice checks
it; one verdict line per move, then &quot;Score: ...&quot; and, while steps are left,
&quot;Next: ...&quot; (what the next step asks)</source>
        <translation>пройти по шагам метода задачи с ходами студента, по одному в строке (- — стандартный
ввод), проверяя каждый ход так же, как Практика в окне шагов; по строке оценки на
ход, затем «Счёт: ...» и, пока шаги остаются, «Далее: ...» (что спрашивает
следующий шаг)</translation>
    </message>
    <message>
        <source>with --practice on Task 2: a move is a whole minimal support, not a decision</source>
        <translation>с --practice в задаче 2: ход — целая минимальная опора, а не одно решение</translation>
    </message>
    <message>
        <source>the language of the sentences and messages (default: the locale&apos;s, from
LANGUAGE, LC_ALL, LC_MESSAGES and LANG); the report and JSON never change</source>
        <translation>язык фраз и сообщений (по умолчанию — язык локали из LANGUAGE, LC_ALL,
LC_MESSAGES и LANG); отчёт, ключи и коды JSON от него не зависят</translation>
    </message>
    <message>
        <source>write --steps, --check and --practice as JSON documents instead</source>
        <translation>записать --steps, --check и --practice в виде документов JSON</translation>
    </message>
    <message>
        <source>with --image FILE: the picture of step K (1..the number of steps) as the
Steps window shows it, in place of the view</source>
        <translation>с --image FILE: рисунок шага K (от 1 до числа шагов), как его показывает окно
шагов, вместо вида</translation>
    </message>
    <message>
        <source>the vertex count, 1..100 (default 8); N1,N2 the two parts for Task 3 (default 4,4)</source>
        <translation>число вершин, 1..100 (по умолчанию 8); N1,N2 — две доли для задачи 3
(по умолчанию 4,4)</translation>
    </message>
    <message>
        <source>the chance that two vertices are joined, 0 to 1 (default 0.4)</source>
        <translation>вероятность того, что две вершины соединены, от 0 до 1 (по умолчанию 0.4)</translation>
    </message>
    <message>
        <source>the edge weights, drawn from A..B within 1..255 (default 1..9)</source>
        <translation>веса рёбер, выбираемые из A..B в пределах 1..255 (по умолчанию 1..9)</translation>
    </message>
    <message>
        <source>0..18446744073709551615; the same arguments give the same bytes on every machine
(default: a fresh seed, printed to standard error as &quot;Seed: S&quot;)</source>
        <translation>0..18446744073709551615; одни и те же аргументы дают одни и те же байты на любой
машине (по умолчанию — новое зерно; оно печатается в стандартный поток ошибок
как «Seed: S»)</translation>
    </message>
    <message>
        <source>write the graph to FILE (default, or -: standard output)</source>
        <translation>записать граф в FILE (по умолчанию или при -: стандартный вывод)</translation>
    </message>
    <message>
        <source>with --bank: N exercises (1..1000, default 1), seeded S, S+1, ...</source>
        <translation>с --bank: N упражнений (1..1000, по умолчанию 1) с зёрнами S, S+1, ...</translation>
    </message>
    <message>
        <source>Usage:
korvane-cli --task N GRAPH [--name NAME] [options]    start a task-N project (1..4) from an input graph file
korvane-cli --project FILE [options]                   open a project file
options:
</source>
        <translation>Вызов:
korvane-cli --task N GRAPH [--name NAME] [параметры]  начать проект задачи N (1..4) по файлу входного графа
korvane-cli --project FILE [параметры]                 открыть файл проекта
параметры:
</translation>
    </message>
    <message>
        <source>Options may come before or after GRAPH; a word that begins with -- is always an option, so a
file named so is given as ./--name, or after a lone --.
--name defaults to &quot;Untitled&quot;; with Task 2, --view result shows the first support.
--report - writes the report&apos;s CR LF lines to standard output, as the file would hold them.
Display settings are the Options dialog&apos;s defaults, or the project file&apos;s.
Tasks: 1 minimum spanning tree, 2 minimal supports, 3 largest bipartite matching,
4 articulation points. The steps are the window&apos;s: New or Open, Run, the view, the saves.
</source>
        <translation>Параметры можно ставить до или после GRAPH; слово, начинающееся с --, всегда параметр, поэтому
файл с таким именем задают как ./--name или после отдельного --.
По умолчанию --name равно &quot;Untitled&quot;; в задаче 2 --view result показывает первую опору.
--report - пишет строки отчёта с CR LF в стандартный вывод — так, как их хранил бы файл.
Настройки показа берутся по умолчанию из диалога Параметры или из файла проекта.
Задачи: 1 остов минимального веса, 2 минимальные опоры, 3 наибольшее паросочетание двудольного
графа, 4 точки сочленения. Порядок действий тот же, что в окне: Создать или Открыть, Выполнить,
вид, сохранения.
</translation>
    </message>
    <message>
        <source>Teaching options, with --task or --project:
</source>
        <translation>Параметры обучения, вместе с --task или --project:
</translation>
    </message>
    <message>
        <source>All are of the input as started or opened, whether the task then runs or not (--no-run skips it).
With --steps -, --check or --practice, standard output carries the steps or the verdicts in place
of the report (the report then goes only to --report FILE), and --status does not go with them;
nor does --steps - with --check or --practice, nor --check with --practice. --steps on an input
without vertices writes the one start step.
</source>
        <translation>Все они относятся ко входу в том виде, в каком он начат или открыт, выполняется задача потом или нет
(--no-run её пропускает). С --steps -, --check или --practice стандартный вывод несёт шаги или оценки
вместо отчёта (отчёт тогда пишется только в --report FILE), и --status с ними не сочетается; не
сочетаются и --steps - с --check или --practice, и --check с --practice. Для входа без вершин
--steps пишет один начальный шаг.
</translation>
    </message>
    <message>
        <source>A move file names vertices as the report does, one move per line (# starts a comment, blank
lines are passed over), &quot;none&quot; when nothing is left to do; its first 100,000 moves are judged:
  1  the edge added next: 2-5          2  a decision: 4 leave / 4 take (--practice-supports: {1, 3})
  3  an augmenting path: 2 5 1 6       4  the vertex removed: 3 joint / 3 not
A verdict line reads &quot;Line L, MOVE: correct. ...&quot;, &quot;Line L, MOVE: correct (tie). ...&quot;, &quot;Line L,
MOVE: wrong (KIND). ...&quot;, &quot;Line L: cannot read the move: column C: ...&quot; or, past the bound,
&quot;Line L: not read: ...&quot;. A tie or another augmenting path is correct, and the method&apos;s own step
is taken.
The moves as JSON: {&quot;schema&quot;: &quot;korvane/1&quot;, &quot;fraction&quot; (right first time over total_steps), &quot;graph_hash&quot;,
&quot;task&quot;: T, &quot;mode&quot;: &quot;steps&quot;|&quot;supports&quot;, &quot;score&quot;: &quot;R of A steps right first time&quot;,
&quot;right_first_time&quot;: R, &quot;total_steps&quot;: S (the steps that ask for a move), &quot;finished&quot;: bool,
&quot;next&quot;: &quot;...&quot; or null, &quot;moves&quot;: [{&quot;line&quot;, &quot;move&quot;, &quot;correct&quot;, &quot;kind&quot;, &quot;text&quot;, &quot;taken&quot;}, ...]};
&quot;taken&quot; is the step taken, written as a move, or null when the move took none; an unreadable line
has &quot;kind&quot;: &quot;cannot-read&quot;, and the line where reading stopped &quot;kind&quot;: &quot;not-read&quot;.
</source>
        <translation>Файл ходов называет вершины так же, как отчёт, по ходу в строке (# начинает комментарий, пустые
строки пропускаются), &quot;none&quot;, когда делать больше нечего; оцениваются первые 100 000 ходов:
  1  следующее добавляемое ребро: 2-5  2  решение: 4 leave / 4 take (--practice-supports: {1, 3})
  3  увеличивающая цепь: 2 5 1 6       4  удаляемая вершина: 3 joint / 3 not
Строка оценки называет номер строки файла и ход и говорит, верен ли ход (и почему, если нет), не
удалось ли его прочитать или, за пределом, что он не прочитан. Ход при равных весах или другая
увеличивающая цепь тоже верны, и выполняется собственный шаг метода.
Ходы в JSON: {&quot;schema&quot;: &quot;korvane/1&quot;, &quot;fraction&quot; (доля верных с первого раза от total_steps),
&quot;graph_hash&quot;, &quot;task&quot;: T, &quot;mode&quot;: &quot;steps&quot;|&quot;supports&quot;, &quot;score&quot;: счёт текстом,
&quot;right_first_time&quot;: R, &quot;total_steps&quot;: S (шаги, требующие хода), &quot;finished&quot;: bool,
&quot;next&quot;: &quot;...&quot; или null, &quot;moves&quot;: [{&quot;line&quot;, &quot;move&quot;, &quot;correct&quot;, &quot;kind&quot;, &quot;text&quot;, &quot;taken&quot;}, ...]};
&quot;taken&quot; — выполненный шаг, записанный как ход, или null, если ход шага не выполнил; у строки, которую
не удалось прочитать, &quot;kind&quot;: &quot;cannot-read&quot;, а у строки, где чтение остановилось, &quot;kind&quot;: &quot;not-read&quot;.
</translation>
    </message>
    <message>
        <source>korvane-cli --generate TASK [--vertices N] [--density P] [--weights A..B] [--seed S] [--exercising P[,P...]]
            [--output FILE]
                        write a random exercise graph for task TASK (1..4) as an input graph file;
                        Task 1&apos;s graphs are connected, Task 3&apos;s bipartite
</source>
        <translation>korvane-cli --generate TASK [--vertices N] [--density P] [--weights A..B] [--seed S] [--exercising P[,P...]]
            [--output FILE]
                        записать случайный граф упражнения к задаче TASK (1..4) как файл входного
                        графа; графы задачи 1 связны, задачи 3 — двудольны
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (--check: the answer is correct; --practice: the walk is finished and every
move was right); 1 run-time error, its message on standard error; 2 usage error; 3 (--check) the
answer is wrong or cannot be read, (--practice) a move was wrong or could not be read, or the walk
is not finished (an empty move file passes nothing).
</source>
        <translation>Код завершения: 0 успех (--check: ответ верен; --practice: проход по шагам завершён и все ходы
верны); 1 ошибка выполнения, её сообщение — в стандартном потоке ошибок; 2 ошибка вызова; 3 (--check)
ответ неверен или не прочитан, (--practice) ход неверен или не прочитан либо проход не завершён
(пустой файл ходов ничего не проходит).
</translation>
    </message>
    <message>
        <source>The steps as JSON: {&quot;task&quot;: T, &quot;capped&quot;: bool, &quot;outline&quot;: [line, ...], &quot;steps&quot;: [step, ...]}, each
step {&quot;text&quot;, &quot;line&quot; (its outline line, from 1), &quot;kind&quot;, &quot;state&quot;, ...}; &quot;state&quot; is the step&apos;s table
as rows of text, its header row first. By task:
  1  &quot;kind&quot;: %1, &quot;edge&quot;: [i, j] and &quot;weight&quot;: w (add),
     &quot;scanned&quot;: [[i, j, w], ...] (the crossing edges looked at), &quot;tree_weight&quot;: W
  2  &quot;kind&quot;: %2, &quot;vertex&quot;: v (leave, take, back),
     &quot;chosen&quot;: [...] (the partial independent set), &quot;support&quot;: [...] and &quot;index&quot;: k (found)
  3  &quot;kind&quot;: %3,
     &quot;pairs&quot;: [[i, j], ...] (the matching after the step), &quot;labels&quot;: {&quot;v&quot;: level, ...},
     &quot;level&quot; and &quot;labelled&quot;: [[v, from], ...] (label-free, label-level; from 0 is the source),
     &quot;sink&quot;: v (label-level), &quot;path&quot;: [v, ...] (augment), &quot;cover&quot;: [...] (maximal)
  4  &quot;kind&quot;: %4, &quot;components&quot;: [[...], ...], &quot;vertex&quot;: r and &quot;joint&quot;: bool (remove)
Vertices are numbered as in the report (Task 3&apos;s second part from n1+1). &quot;capped&quot; is true when
Task 2&apos;s search outgrows 20000 steps; the last step then says that the search goes on.
The verdict as JSON: {&quot;schema&quot;: &quot;korvane/1&quot;, &quot;task&quot;: T, &quot;correct&quot;: bool, &quot;fraction&quot;: 1|0, &quot;graph_hash&quot;, &quot;faults&quot;: [{&quot;kind&quot;, &quot;vertices&quot;, &quot;edges&quot;: [[i, j], ...],
&quot;text&quot;}, ...], &quot;notes&quot;: [...], &quot;pattern&quot;}; an answer that cannot be read is one fault of kind &quot;cannot-read&quot;.
&quot;pattern&quot; is {&quot;code&quot;, &quot;text&quot;} of the misconception a wrong answer or wrong moves follow, or null; the
text output gives it as a &quot;Pattern: ...&quot; line (--check: the last; --practice: after the score).
The codes: kruskal-order, nearest-neighbour, column-ties, minimum-supports, first-support-only,
highest-degree-support, not-alternating, path-not-flipped, maximal-matching, degree-two-joint,
leaf-neighbour-joint, whole-graph-components (see the manual page).
</source>
        <translation>Шаги в JSON: {&quot;task&quot;: T, &quot;capped&quot;: bool, &quot;outline&quot;: [строка, ...], &quot;steps&quot;: [шаг, ...]}, каждый
шаг {&quot;text&quot;, &quot;line&quot; (его строка плана, от 1), &quot;kind&quot;, &quot;state&quot;, ...}; &quot;state&quot; — таблица шага в виде
строк текста, первой идёт строка заголовка. По задачам:
  1  &quot;kind&quot;: %1, &quot;edge&quot;: [i, j] и &quot;weight&quot;: w (add),
     &quot;scanned&quot;: [[i, j, w], ...] (просмотренные рёбра, выходящие из остова), &quot;tree_weight&quot;: W
  2  &quot;kind&quot;: %2, &quot;vertex&quot;: v (leave, take, back),
     &quot;chosen&quot;: [...] (частичное независимое множество), &quot;support&quot;: [...] и &quot;index&quot;: k (found)
  3  &quot;kind&quot;: %3,
     &quot;pairs&quot;: [[i, j], ...] (паросочетание после шага), &quot;labels&quot;: {&quot;v&quot;: уровень, ...},
     &quot;level&quot; и &quot;labelled&quot;: [[v, from], ...] (label-free, label-level; from 0 — исток),
     &quot;sink&quot;: v (label-level), &quot;path&quot;: [v, ...] (augment), &quot;cover&quot;: [...] (maximal)
  4  &quot;kind&quot;: %4, &quot;components&quot;: [[...], ...], &quot;vertex&quot;: r и &quot;joint&quot;: bool (remove)
Вершины нумеруются как в отчёте (вторая доля задачи 3 — с n1+1). &quot;capped&quot; равно true, когда
поиск в задаче 2 превышает 20000 шагов; последний шаг тогда говорит, что поиск продолжается.
Оценка в JSON: {&quot;schema&quot;: &quot;korvane/1&quot;, &quot;task&quot;: T, &quot;correct&quot;: bool, &quot;fraction&quot;: 1|0, &quot;graph_hash&quot;,
&quot;faults&quot;: [{&quot;kind&quot;, &quot;vertices&quot;, &quot;edges&quot;: [[i, j], ...], &quot;text&quot;}, ...], &quot;notes&quot;: [...], &quot;pattern&quot;};
ответ, который не удалось прочитать, — одна ошибка вида &quot;cannot-read&quot;.
&quot;pattern&quot; — {&quot;code&quot;, &quot;text&quot;} типичной ошибки, которую повторяют неверный ответ или неверные ходы,
или null; в текстовом выводе это строка «Типичная ошибка: ...» (--check: последняя; --practice:
после счёта). Коды: kruskal-order, nearest-neighbour, column-ties, minimum-supports,
first-support-only, highest-degree-support, not-alternating, path-not-flipped, maximal-matching,
degree-two-joint, leaf-neighbour-joint, whole-graph-components (см. страницу руководства).
</translation>
    </message>
    <message>
        <source>write exercises as a question bank: numerical questions on the result
(and multiple choice for Tasks 1 and 4), the picture embedded (Moodle XML)
or the matrix as text (GIFT), the method&apos;s steps as general feedback;
scorm12: a SCORM 1.2 package (zip) of the page practising the exercises</source>
        <translation>записать упражнения как банк вопросов: числовые вопросы о результате (и вопросы
с выбором ответа для задач 1 и 4), с рисунком внутри (Moodle XML) или матрицей
текстом (GIFT), шаги метода — как общий отзыв; scorm12: пакет SCORM 1.2 (zip)
со страницей, на которой упражнения решаются в режиме практики</translation>
    </message>
    <message>
        <source>with --bank scorm12: the score out of 100 that passes the unit (default 80)</source>
        <translation>с --bank scorm12: балл из 100, с которым модуль пройден (по умолчанию 80)</translation>
    </message>
    <message>
        <source>with --bank scorm12: the page&apos;s files (default: those installed with the programs,
share/korvane/web)</source>
        <translation>с --bank scorm12: файлы страницы (по умолчанию — установленные вместе
с программами, share/korvane/web)</translation>
    </message>
    <message>
        <source>korvane-cli --summarize FILE...|DIR --html FILE|- [--verify]
                        the same summary as one HTML page for the teacher (no script, nothing
                        fetched): the means, a chart of the misconceptions, the commonest faults
                        and wrong moves, and a line per student
</source>
        <translation>korvane-cli --summarize FILE...|DIR --html FILE|- [--verify]
                        та же сводка одной HTML-страницей для преподавателя (без скриптов,
                        ничего не загружает): средние, диаграмма заблуждений, самые частые
                        ошибки и неверные ходы и строка на каждого студента
</translation>
    </message>
    <message>
        <source>korvane-cli --summarize FILE...|DIR [--json] [--by task|pattern|mastery] [--verify] [--bom]
                        summarise saved practice sessions and --check/--practice --json documents
                        (a folder: the files in it) as CSV, one row per student, task, exercise and
                        kind: student,task,exercise,kind,attempts,right_first_time,steps,shown,
                        finished,fraction,pattern,date; --json for one JSON document (with the
                        means and the misconceptions). Unreadable files are named on standard
                        error; exit 1 only when none could be read. A document given twice counts
                        once. --by task: the mean per task and kind; --by pattern: the students
                        per misconception, in any attempt; --by mastery: each student&apos;s standing in
                        each task (walks, properties met, last pattern, mastered, reviews, next
                        review; the --json document has it as &quot;mastery&quot;). A course record (saved
                        sessions one a line) is read as its sessions. --verify plays each session&apos;s moves
                        again and checks each answer again, on the graph the document keeps, and
                        adds a column &quot;verified&quot;: yes or the first reason not (graph, exercise,
                        moves, score, finished, pattern; no-graph, no-exercise, no-answer for
                        documents that keep too little). No file proves its student, date or
                        seed. --bom begins the CSV with the UTF-8 mark spreadsheets need.
</source>
        <translation>korvane-cli --summarize FILE...|DIR [--json] [--by task|pattern|mastery] [--verify] [--bom]
                        свести сохранённые сеансы практики и документы --check/--practice --json
                        (папка — файлы в ней) в CSV, по строке на студента, задачу, упражнение и
                        вид: student,task,exercise,kind,attempts,right_first_time,steps,shown,
                        finished,fraction,pattern,date; --json — один документ JSON (со средними
                        и типичными ошибками). Непрочитанные файлы называются в стандартном потоке
                        ошибок; код 1 — только если не удалось прочитать ни одного. Документ,
                        данный дважды, считается один раз. --by task — среднее по задаче и виду;
                        --by pattern — число студентов с каждой типичной ошибкой в любой попытке;
                        --by mastery — положение каждого студента в каждой задаче (прохождения,
                        встреченные свойства, последняя типичная ошибка, освоена ли, повторения,
                        следующее повторение; в документе --json это &quot;mastery&quot;). Журнал курса
                        (сохранённые сеансы по одному в строке) читается как его сеансы.
                        --verify заново проигрывает ходы каждого сеанса и заново проверяет каждый
                        ответ на графе, который хранит документ, и добавляет столбец
                        &quot;verified&quot;: yes или первая причина расхождения (graph, exercise, moves,
                        score, finished, pattern; no-graph, no-exercise, no-answer — для
                        документов, хранящих слишком мало). Ни один файл не доказывает своего
                        студента, дату или зерно. --bom начинает CSV с метки UTF-8, нужной
                        электронным таблицам.
</translation>
    </message>
    <message>
        <source>korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]
                        the exercise the course gives a student next, from their saved sessions and
                        course records (a folder: the files in it; several merged by date): its
                        task, the --generate command line that draws it, whether it is a worked
                        example or a review, and why it was chosen; --today sets the day (default:
                        today in UTC); --json for one JSON document. A file that cannot be read is
                        named on standard error and nothing is chosen (exit 1)
</source>
        <translation>korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]
                        упражнение, которое курс даёт студенту следующим, по его сохранённым
                        сеансам и журналам курса (папка — файлы в ней; несколько сводятся по
                        дате): его задача, командная строка --generate, которая его рисует,
                        разобранный ли это пример или повторение, и почему оно выбрано; --today
                        задаёт день (по умолчанию сегодня по UTC); --json — один документ JSON.
                        Файл, который не удалось прочитать, называется в стандартном потоке
                        ошибок, и ничего не выбирается (код 1)
</translation>
    </message>
    <message>
        <source>draw graphs from the seed until one has every property P, at most 1000, and print
all the properties it has to standard error as &quot;Properties: P, ...&quot;
  1  tie, several-trees, nearest-trap, global-trap, column-trap
  2  several-sizes, forced-take, loop, non-busy-support
  3  greedy-short, long-path, several-paths, flip-trap, stray-path
  4  busy-non-joint, leaf-joint, disconnected, leafless-joint</source>
        <translation>строить графы от зерна, пока не выйдет граф со всеми свойствами P (не более 1000
попыток), и напечатать все его свойства в стандартный поток ошибок
как «Properties: P, ...»
  1  tie, several-trees, nearest-trap, global-trap, column-trap
  2  several-sizes, forced-take, loop, non-busy-support
  3  greedy-short, long-path, several-paths, flip-trap, stray-path
  4  busy-non-joint, leaf-joint, disconnected, leafless-joint</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>A worked example of Task %1 first: the method&apos;s first steps are shown, then the walk is yours</source>
        <translation>Сначала разобранный пример задачи %1: первые шаги метода показаны, дальше вы сами</translation>
    </message>
    <message>
        <source>This graph has what your walks have not met yet: %1</source>
        <translation>В этом графе есть то, что в ваших прохождениях ещё не встречалось: %1</translation>
    </message>
    <message>
        <source>One more walk right at every step, on what the last graph lacked: %1</source>
        <translation>Ещё одно прохождение без ошибок, на том, чего не было в прошлом графе: %1</translation>
    </message>
    <message>
        <source>Another try, on a graph with %1</source>
        <translation>Ещё одна попытка, на графе, где есть: %1</translation>
    </message>
    <message>
        <source>Review of Task %1, mastered before: its review was due on %2</source>
        <translation>Повторение задачи %1, уже освоенной: срок повторения — %2</translation>
    </message>
    <message>
        <source>Review of Task %1, mastered earlier in this sitting, between the other tasks</source>
        <translation>Повторение задачи %1, освоенной в этом занятии, между другими задачами</translation>
    </message>
    <message>
        <source>Every task is mastered: an early review of Task %1, due on %2</source>
        <translation>Все задачи освоены: досрочное повторение задачи %1, срок — %2</translation>
    </message>
    <message>
        <source>This graph has busy vertices that are no joints</source>
        <translation>В этом графе есть вершины высокой степени, которые не являются точками сочленения</translation>
    </message>
    <message>
        <source>This graph has joints with no leaf beside them</source>
        <translation>В этом графе есть точки сочленения без висячей вершины рядом</translation>
    </message>
    <message>
        <source>This graph is in pieces, so a joint is what splits its own piece</source>
        <translation>Этот граф несвязен: точка сочленения — та, что разбивает свою компоненту</translation>
    </message>
    <message>
        <source>This graph needs a long augmenting path, which must alternate</source>
        <translation>В этом графе нужна длинная увеличивающая цепь, и она должна чередоваться</translation>
    </message>
    <message>
        <source>This graph leaves the greedy pass short, so a path must be flipped</source>
        <translation>Здесь жадного прохода мало, и паросочетание нужно перестроить вдоль цепи</translation>
    </message>
    <message>
        <source>This graph leaves the greedy pass short of a largest matching</source>
        <translation>Здесь жадный проход не даёт наибольшего паросочетания</translation>
    </message>
    <message>
        <source>This graph has a trap for Kruskal&apos;s order</source>
        <translation>В этом графе есть ловушка для порядка Краскала</translation>
    </message>
    <message>
        <source>This graph has a trap for growing from the vertex added last</source>
        <translation>В этом графе есть ловушка для роста от последней добавленной вершины</translation>
    </message>
    <message>
        <source>This graph has a tie, to be broken as the method breaks it</source>
        <translation>В этом графе есть равные веса: выбор между ними делается по правилу метода</translation>
    </message>
    <message>
        <source>This graph has minimal supports of several sizes, not only the smallest</source>
        <translation>В этом графе есть минимальные опоры разных размеров, не только самые маленькие</translation>
    </message>
    <message>
        <source>This graph has more than one minimal support, to be found every one</source>
        <translation>В этом графе больше одной минимальной опоры, и найти нужно все</translation>
    </message>
    <message>
        <source>This graph has minimal supports without its busiest vertex</source>
        <translation>В этом графе есть минимальные опоры без вершины наибольшей степени</translation>
    </message>
    <message>
        <source>--today takes a day as YYYY-MM-DD, such as 2025-03-04, not &apos;%1&apos;</source>
        <translation>--today принимает день в виде ГГГГ-ММ-ДД, например 2025-03-04, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 does not go with --next-exercise, which reads a student&apos;s saved sessions</source>
        <translation>%1 не сочетается с --next-exercise, который читает сохранённые сеансы студента</translation>
    </message>
    <message>
        <source>--next-exercise needs the student&apos;s saved sessions or course record</source>
        <translation>--next-exercise нужны сохранённые сеансы студента или его журнал курса</translation>
    </message>
    <message>
        <source>usage: korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]; see korvane-cli --help</source>
        <translation>вызов: korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]; подробнее: korvane-cli --help</translation>
    </message>
    <message>
        <source>Next exercise: Task %1</source>
        <translation>Следующее упражнение: задача %1</translation>
    </message>
    <message>
        <source>Worked example: yes</source>
        <translation>Разобранный пример: да</translation>
    </message>
    <message>
        <source>Worked example: no</source>
        <translation>Разобранный пример: нет</translation>
    </message>
    <message>
        <source>Review: yes</source>
        <translation>Повторение: да</translation>
    </message>
    <message>
        <source>Review: no</source>
        <translation>Повторение: нет</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Почему: %1</translation>
    </message>
    <message>
        <source>No exercise chosen: the choice rests on every session.</source>
        <translation>Упражнение не выбрано: выбор опирается на все сеансы.</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Walks</source>
        <translation>Прохождения</translation>
    </message>
    <message>
        <source>Properties met</source>
        <translation>Встреченные свойства</translation>
    </message>
    <message>
        <source>Last misconception</source>
        <translation>Последнее заблуждение</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Освоена</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Следующее повторение</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Start the exercise</source>
        <translation>Начать упражнение</translation>
    </message>
    <message>
        <source>Save progress...</source>
        <translation>Сохранить успехи...</translation>
    </message>
    <message>
        <source>Open progress...</source>
        <translation>Открыть успехи...</translation>
    </message>
    <message>
        <source>Next: review of Task %1</source>
        <translation>Далее: повторение задачи %1</translation>
    </message>
    <message>
        <source>Next: Task %1, a worked example</source>
        <translation>Далее: задача %1, разобранный пример</translation>
    </message>
    <message>
        <source>Next: Task %1</source>
        <translation>Далее: задача %1</translation>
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
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>The link&apos;s graph cannot be read</source>
        <translation>Граф из ссылки не удаётся прочитать</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: the two part sizes come first</source>
        <translation>Строка %1 списка рёбер: сначала идут размеры двух долей</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: the vertex count comes first</source>
        <translation>Строка %1 списка рёбер: сначала идёт число вершин</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: &quot;%2&quot; is not an edge such as 1-2 or 1-2 5</source>
        <translation>Строка %1 списка рёбер: «%2» — не ребро вида 1-2 или 1-2 5</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: the weight %2 is not between 1 and 255</source>
        <translation>Строка %1 списка рёбер: вес %2 не от 1 до 255</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: vertex %2 is not between 1 and %3</source>
        <translation>Строка %1 списка рёбер: вершина %2 не от 1 до %3</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: the edge %2 does not join the two parts</source>
        <translation>Строка %1 списка рёбер: ребро %2 не соединяет две доли</translation>
    </message>
    <message>
        <source>Line %1 of the edge list: the edge %2 is given twice</source>
        <translation>Строка %1 списка рёбер: ребро %2 задано дважды</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>The task number must be 1, 2, 3 or 4.</source>
        <translation>Номер задачи должен быть 1, 2, 3 или 4.</translation>
    </message>
    <message>
        <source>Each part of a bipartite graph needs at least one vertex.</source>
        <translation>В каждой доле двудольного графа должна быть хотя бы одна вершина.</translation>
    </message>
    <message>
        <source>The two parts together can have at most 100 vertices.</source>
        <translation>В двух долях вместе может быть не больше 100 вершин.</translation>
    </message>
    <message>
        <source>The vertex count must be 1..100.</source>
        <translation>Число вершин должно быть от 1 до 100.</translation>
    </message>
    <message>
        <source>The density must be a number from 0 to 1.</source>
        <translation>Плотность должна быть числом от 0 до 1.</translation>
    </message>
    <message>
        <source>The weights must be a range A..B with 1 &lt;= A &lt;= B &lt;= 255.</source>
        <translation>Веса должны задаваться диапазоном A..B, где 1 &lt;= A &lt;= B &lt;= 255.</translation>
    </message>
</context>
<context>
    <name>ExerciseForm</name>
    <message>
        <source>tie</source>
        <translation>равные веса</translation>
    </message>
    <message>
        <source>several-trees</source>
        <translation>несколько остовов</translation>
    </message>
    <message>
        <source>nearest-trap</source>
        <translation>рост от последней вершины неверен</translation>
    </message>
    <message>
        <source>global-trap</source>
        <translation>порядок Прима не по весу</translation>
    </message>
    <message>
        <source>several-sizes</source>
        <translation>опоры разных размеров</translation>
    </message>
    <message>
        <source>forced-take</source>
        <translation>обязательная вершина</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>петля</translation>
    </message>
    <message>
        <source>greedy-short</source>
        <translation>жадного прохода мало</translation>
    </message>
    <message>
        <source>long-path</source>
        <translation>длинная цепь</translation>
    </message>
    <message>
        <source>several-paths</source>
        <translation>несколько цепей</translation>
    </message>
    <message>
        <source>busy-non-joint</source>
        <translation>наибольшая степень — не точка сочленения</translation>
    </message>
    <message>
        <source>leaf-joint</source>
        <translation>точка сочленения у висячей вершины</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>несвязный граф</translation>
    </message>
    <message>
        <source>The graph has a tie on the method&apos;s way</source>
        <translation>На пути метода есть выбор между рёбрами равного веса</translation>
    </message>
    <message>
        <source>The graph has more than one minimum spanning tree</source>
        <translation>У графа больше одного остова минимального веса</translation>
    </message>
    <message>
        <source>The graph has growing from the last added vertex only gives a heavier tree</source>
        <translation>Если наращивать остов только от последней добавленной вершины, получится остов большего веса, чем у метода Прима</translation>
    </message>
    <message>
        <source>The graph has the globally lightest edge order differs from Prim&apos;s</source>
        <translation>Если брать рёбра по возрастанию веса во всём графе, порядок будет не тот, в котором их берёт метод Прима</translation>
    </message>
    <message>
        <source>The graph has minimal supports of different sizes</source>
        <translation>У графа есть минимальные опоры разных размеров</translation>
    </message>
    <message>
        <source>The graph has a vertex the search must take, or another would be left with no chosen neighbour</source>
        <translation>В графе есть вершина, которую перебор обязан взять: иначе у другой вершины не останется выбранного соседа</translation>
    </message>
    <message>
        <source>The graph has a loop</source>
        <translation>В графе есть петля</translation>
    </message>
    <message>
        <source>The graph has the greedy pass is not largest</source>
        <translation>Жадный проход не даёт наибольшего паросочетания: нужна увеличивающая цепь</translation>
    </message>
    <message>
        <source>The graph has an augmenting path of 5 or more edges</source>
        <translation>В графе есть увеличивающая цепь из 5 или более рёбер</translation>
    </message>
    <message>
        <source>The graph has more than one augmenting path at a step</source>
        <translation>На некотором шаге есть больше одной увеличивающей цепи</translation>
    </message>
    <message>
        <source>The graph has a vertex of the highest degree that is not a joint</source>
        <translation>В графе есть вершина наибольшей степени, которая не является точкой сочленения</translation>
    </message>
    <message>
        <source>The graph has a joint with a leaf neighbour</source>
        <translation>В графе есть точка сочленения, смежная с висячей вершиной</translation>
    </message>
    <message>
        <source>The graph has more than one component</source>
        <translation>В графе больше одной компоненты связности</translation>
    </message>
    <message>
        <source>New exercise...</source>
        <translation>Новое упражнение...</translation>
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
        <source>Vertices:</source>
        <translation>Вершин:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Доли:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Плотность:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Новое зерно</translation>
    </message>
    <message>
        <source>Exercising:</source>
        <translation>Свойства:</translation>
    </message>
    <message>
        <source>Open in Practice</source>
        <translation>Открыть в режиме практики</translation>
    </message>
    <message>
        <source>Worked example</source>
        <translation>Разобранный пример</translation>
    </message>
    <message>
        <source>Practice with the first steps worked for you: all of them for the first exercise, then half, then none</source>
        <translation>Практика, в которой первые шаги сделаны за вас: в первом упражнении все, в следующем половина, затем ни одного</translation>
    </message>
    <message>
        <source>Make the method&apos;s steps on the new graph yourself, each one checked</source>
        <translation>Сделать шаги метода на новом графе самостоятельно, с проверкой каждого шага</translation>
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
        <source>Exercise %1</source>
        <translation>Упражнение %1</translation>
    </message>
    <message>
        <source>column-trap</source>
        <translation>ничья не по столбцам</translation>
    </message>
    <message>
        <source>non-busy-support</source>
        <translation>опора без наибольшей степени</translation>
    </message>
    <message>
        <source>flip-trap</source>
        <translation>выбывшая пара</translation>
    </message>
    <message>
        <source>stray-path</source>
        <translation>цепь не по паросочетанию</translation>
    </message>
    <message>
        <source>leafless-joint</source>
        <translation>точка сочленения без висячей</translation>
    </message>
    <message>
        <source>The graph has a tie that the column order breaks otherwise than the method</source>
        <translation>В графе есть равенство весов, которое порядок по столбцам разрешает не так, как метод</translation>
    </message>
    <message>
        <source>The graph has a minimal support with no vertex of the highest degree</source>
        <translation>В графе есть минимальная опора без вершины наибольшей степени</translation>
    </message>
    <message>
        <source>The graph has a pair flipped out of the matching that still leads a path to a free vertex</source>
        <translation>В графе есть пара, выбывшая из паросочетания при чередовании, по которой цепь всё ещё доходит до свободной вершины</translation>
    </message>
    <message>
        <source>The graph has an edge outside the matching that leads a path back to a free vertex</source>
        <translation>В графе есть ребро вне паросочетания, по которому цепь возвращается и доходит до свободной вершины</translation>
    </message>
    <message>
        <source>The graph has a joint with no leaf neighbour</source>
        <translation>В графе есть точка сочленения, не смежная ни с одной висячей вершиной</translation>
    </message>
</context>
<context>
    <name>ExerciseProperties</name>
    <message>
        <source>a tie on the method&apos;s way</source>
        <translation>равные веса на пути метода</translation>
    </message>
    <message>
        <source>more than one minimum spanning tree</source>
        <translation>больше одного остова минимального веса</translation>
    </message>
    <message>
        <source>growing from the last added vertex only gives a heavier tree</source>
        <translation>рост только от последней добавленной вершины даёт более тяжёлый остов</translation>
    </message>
    <message>
        <source>the globally lightest edge order differs from Prim&apos;s</source>
        <translation>порядок самых лёгких рёбер всего графа расходится с порядком метода Прима</translation>
    </message>
    <message>
        <source>minimal supports of different sizes</source>
        <translation>минимальные опоры разных размеров</translation>
    </message>
    <message>
        <source>a vertex the search must take, or another would be left with no chosen neighbour</source>
        <translation>вершина, которую перебор обязан взять, иначе другая останется без выбранного соседа</translation>
    </message>
    <message>
        <source>a loop</source>
        <translation>петля</translation>
    </message>
    <message>
        <source>the greedy pass is not largest</source>
        <translation>жадный проход даёт не наибольшее паросочетание</translation>
    </message>
    <message>
        <source>an augmenting path of 5 or more edges</source>
        <translation>увеличивающая цепь из 5 рёбер или длиннее</translation>
    </message>
    <message>
        <source>more than one augmenting path at a step</source>
        <translation>больше одной увеличивающей цепи на шаге</translation>
    </message>
    <message>
        <source>a vertex of the highest degree that is not a joint</source>
        <translation>вершина наибольшей степени, не являющаяся точкой сочленения</translation>
    </message>
    <message>
        <source>a joint with a leaf neighbour</source>
        <translation>точка сочленения с висячей вершиной среди соседей</translation>
    </message>
    <message>
        <source>more than one component</source>
        <translation>больше одной компоненты связности</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>The task number must be 1, 2, 3 or 4.</source>
        <translation>Номер задачи должен быть 1, 2, 3 или 4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a property of Task %2&apos;s exercises, which are %3.</source>
        <translation>«%1» — не свойство упражнений к Задаче %2; их свойства: %3.</translation>
    </message>
    <message numerus="yes">
        <source>An exercise for Task %1 with %2 needs at least %n vertex.|An exercise for Task %1 with %2 needs at least %n vertices.</source>
        <translation>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершины.</numerusform>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершин.</numerusform>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An exercise for Task %1 with %2 needs at least %n vertex in each part and %3 in all.|An exercise for Task %1 with %2 needs at least %n vertices in each part and %3 in all.</source>
        <translation>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершины в каждой доле и %3 всего.</numerusform>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершин в каждой доле и %3 всего.</numerusform>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершин в каждой доле и %3 всего.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An exercise for Task %1 with %2 needs at least %n vertex in each part.|An exercise for Task %1 with %2 needs at least %n vertices in each part.</source>
        <translation>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершины в каждой доле.</numerusform>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершин в каждой доле.</numerusform>
            <numerusform>Упражнению к Задаче %1 со свойствами %2 нужно не меньше %n вершин в каждой доле.</numerusform>
        </translation>
    </message>
    <message>
        <source>An exercise for Task %1 with %2 needs a density above 0.</source>
        <translation>Упражнению к Задаче %1 со свойствами %2 нужна плотность больше 0.</translation>
    </message>
    <message>
        <source>An exercise for Task %1 with %2 needs a density below 1.</source>
        <translation>Упражнению к Задаче %1 со свойствами %2 нужна плотность меньше 1.</translation>
    </message>
    <message>
        <source>An exercise for Task %1 with %2 needs at least two different weights.</source>
        <translation>Упражнению к Задаче %1 со свойствами %2 нужны хотя бы два разных веса.</translation>
    </message>
    <message>
        <source>No graph with %1 came up in %2 draws from seed %3; try another seed, size or density.</source>
        <translation>За %2 попыток из зерна %3 не выпал граф со свойствами %1; попробуйте другое зерно, размер или плотность.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>a joint with no leaf neighbour</source>
        <translation>точка сочленения без висячих вершин среди соседей</translation>
    </message>
    <message>
        <source>a pair flipped out of the matching that still leads a path to a free vertex</source>
        <translation>пара, выбывшая из паросочетания при чередовании, по которой цепь всё ещё доходит до свободной вершины</translation>
    </message>
    <message>
        <source>an edge outside the matching that leads a path back to a free vertex</source>
        <translation>ребро вне паросочетания, по которому цепь возвращается и доходит до свободной вершины</translation>
    </message>
    <message>
        <source>a tie that the column order breaks otherwise than the method</source>
        <translation>равенство весов, которое порядок по столбцам разрешает не так, как метод</translation>
    </message>
    <message>
        <source>a minimal support with no vertex of the highest degree</source>
        <translation>минимальная опора без вершины наибольшей степени</translation>
    </message>
</context>
<context>
    <name>FirstTaskSteps</name>
    <message>
        <source>Start with vertex 1 alone in the tree: this course&apos;s program grows the tree from vertex 1, while the task&apos;s description starts from the lightest edge of the whole graph; both give a tree of the same weight, by other steps.</source>
        <translation>Начинаем с остова из одной вершины 1. Программа этого курса строит остов от вершины 1, а в описании задачи построение начинается с самого лёгкого ребра всего графа; оба способа дают остов одного веса, но разными шагами.</translation>
    </message>
    <message>
        <source>Look at every edge with one end in the tree and the other outside it.</source>
        <translation>Рассматриваем все рёбра, у которых один конец в остове, а другой вне его.</translation>
    </message>
    <message>
        <source>Add the lightest of them, the first in row order on a tie, with its outside end.</source>
        <translation>Добавляем самое лёгкое из них (при равенстве весов — первое по порядку строк) вместе с его концом вне остова.</translation>
    </message>
    <message>
        <source>If no edge leaves the tree, the vertices left outside cannot be reached from vertex 1: stop.</source>
        <translation>Если из остова не выходит ни одно ребро, оставшиеся вне его вершины недостижимы из вершины 1: останавливаемся.</translation>
    </message>
    <message>
        <source>Repeat from line 2 until every vertex is in the tree.</source>
        <translation>Повторяем, начиная со строки 2, пока все вершины не окажутся в остове.</translation>
    </message>
    <message>
        <source>The weight of the tree is the sum of the weights of its edges.</source>
        <translation>Вес остова равен сумме весов его рёбер.</translation>
    </message>
    <message>
        <source>The graph has no vertex, so there is no tree to grow.</source>
        <translation>В графе нет вершин, поэтому строить остов не из чего.</translation>
    </message>
    <message>
        <source>Pass %1: the only crossing edge, %2 (weight %3), brings in vertex %4, and the tree weighs %5.</source>
        <translation>Проход %1: единственное ребро, выходящее из остова, %2 (вес %3), добавляет вершину %4; вес остова теперь %5.</translation>
    </message>
    <message>
        <source>Pass %1: of %6 crossing edges, %2 (weight %3) is the lightest, the first in row order of the %7 edges of that weight; it brings in vertex %4, and the tree weighs %5.</source>
        <translation>Проход %1: среди рёбер, выходящих из остова (их %6), самое лёгкое — %2 (вес %3), первое по порядку строк среди рёбер этого веса (их %7); оно добавляет вершину %4, вес остова теперь %5.</translation>
    </message>
    <message>
        <source>Pass %1: of %6 crossing edges, %2 (weight %3) is the lightest; it brings in vertex %4, and the tree weighs %5.</source>
        <translation>Проход %1: среди рёбер, выходящих из остова (их %6), самое лёгкое — %2 (вес %3); оно добавляет вершину %4, вес остова теперь %5.</translation>
    </message>
    <message>
        <source>Pass %1: no edge leaves the tree, so vertex %2 cannot be reached from vertex 1 and stays outside the tree.</source>
        <translation>Проход %1: из остова не выходит ни одно ребро, поэтому вершина %2 недостижима из вершины 1 и остаётся вне остова.</translation>
    </message>
    <message>
        <source>Pass %1: no edge leaves the tree, so vertices %2 cannot be reached from vertex 1 and stay outside the tree.</source>
        <translation>Проход %1: из остова не выходит ни одно ребро, поэтому вершины %2 недостижимы из вершины 1 и остаются вне остова.</translation>
    </message>
    <message>
        <source>The tree is vertex 1 alone, of weight 0.</source>
        <translation>Остов состоит из одной вершины 1, его вес 0.</translation>
    </message>
    <message>
        <source>The tree is vertex 1 alone, of weight 0: no edge leaves it.</source>
        <translation>Остов состоит из одной вершины 1, его вес 0: из него не выходит ни одно ребро.</translation>
    </message>
    <message numerus="yes">
        <source>The tree spans the vertices reachable from vertex 1: %n edge of total weight %1.|The tree spans the vertices reachable from vertex 1: %n edges of total weight %1.</source>
        <translation>
            <numerusform>Остов покрывает вершины, достижимые из вершины 1: %n ребро общим весом %1.</numerusform>
            <numerusform>Остов покрывает вершины, достижимые из вершины 1: %n ребра общим весом %1.</numerusform>
            <numerusform>Остов покрывает вершины, достижимые из вершины 1: %n рёбер общим весом %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tree spans the graph: %n edge of total weight %1.|The tree spans the graph: %n edges of total weight %1.</source>
        <translation>
            <numerusform>Остов покрывает весь граф: %n ребро общим весом %1.</numerusform>
            <numerusform>Остов покрывает весь граф: %n ребра общим весом %1.</numerusform>
            <numerusform>Остов покрывает весь граф: %n рёбер общим весом %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершина</translation>
    </message>
    <message>
        <source>In tree</source>
        <translation>В остове</translation>
    </message>
    <message>
        <source>Lightest crossing edge</source>
        <translation>Самое лёгкое ребро, выходящее из остова</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Start the tree at vertex 1, of weight 0; no edge leaves it.</source>
        <translation>Остов начинается с вершины 1, его вес 0; из него не выходит ни одно ребро.</translation>
    </message>
    <message numerus="yes">
        <source>Start the tree at vertex 1, of weight 0; %n edge leaves it.|Start the tree at vertex 1, of weight 0; %n edges leave it.</source>
        <translation>
            <numerusform>Остов начинается с вершины 1, его вес 0; из него выходит %n ребро.</numerusform>
            <numerusform>Остов начинается с вершины 1, его вес 0; из него выходят %n ребра.</numerusform>
            <numerusform>Остов начинается с вершины 1, его вес 0; из него выходят %n рёбер.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FourthTaskSteps</name>
    <message>
        <source>Count the components of the whole graph: the base count.</source>
        <translation>Считаем компоненты связности всего графа: это исходное число компонент.</translation>
    </message>
    <message>
        <source>Remove the next vertex r, r = 1, ..., n, with its edges.</source>
        <translation>Удаляем очередную вершину r, r = 1, ..., n, вместе с её рёбрами.</translation>
    </message>
    <message>
        <source>Count the components of what is left, flooding from the lowest vertex not yet reached.</source>
        <translation>Считаем компоненты оставшегося графа, обходя его от вершины с наименьшим номером среди ещё не достигнутых.</translation>
    </message>
    <message>
        <source>If there are more components than the base count, r is a joint; otherwise it is not.</source>
        <translation>Если компонент больше исходного числа, r — точка сочленения; иначе нет.</translation>
    </message>
    <message>
        <source>Put r back and go on with the next vertex.</source>
        <translation>Возвращаем r на место и переходим к следующей вершине.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>удалена</translation>
    </message>
    <message>
        <source>The graph has no vertex: no component, and no vertex to remove.</source>
        <translation>В графе нет вершин: нет ни компонент, ни вершин для удаления.</translation>
    </message>
    <message numerus="yes">
        <source>The whole graph has %n component: %1; this is the base count.|The whole graph has %n components: %1; this is the base count.</source>
        <translation>
            <numerusform>У всего графа %n компонента связности: %1; это исходное число компонент.</numerusform>
            <numerusform>У всего графа %n компоненты связности: %1; это исходное число компонент.</numerusform>
            <numerusform>У всего графа %n компонент связности: %1; это исходное число компонент.</numerusform>
        </translation>
    </message>
    <message>
        <source>Without vertex %1: no component, not more than the base count %2, so vertex %1 is not a joint.</source>
        <translation>Без вершины %1: компонент нет, это не больше исходного числа компонент (%2), поэтому вершина %1 не является точкой сочленения.</translation>
    </message>
    <message numerus="yes">
        <source>Without vertex %1: %n component (%2), more than the base count %3, so vertex %1 is a joint.|Without vertex %1: %n components (%2), more than the base count %3, so vertex %1 is a joint.</source>
        <translation>
            <numerusform>Без вершины %1: %n компонента (%2), это больше исходного числа компонент (%3), поэтому вершина %1 — точка сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компоненты (%2), это больше исходного числа компонент (%3), поэтому вершина %1 — точка сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компонент (%2), это больше исходного числа компонент (%3), поэтому вершина %1 — точка сочленения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without vertex %1: %n component (%2), not more than the base count %3, so vertex %1 is not a joint.|Without vertex %1: %n components (%2), not more than the base count %3, so vertex %1 is not a joint.</source>
        <translation>
            <numerusform>Без вершины %1: %n компонента (%2), это не больше исходного числа компонент (%3), поэтому вершина %1 не является точкой сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компоненты (%2), это не больше исходного числа компонент (%3), поэтому вершина %1 не является точкой сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компонент (%2), это не больше исходного числа компонент (%3), поэтому вершина %1 не является точкой сочленения.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершина</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонента</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Точка сочленения</translation>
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
        <source>Write each edge&apos;s weight on the picture (Task 1)</source>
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
        <source>The input graph of project &apos;%1&apos;</source>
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
        <source>Project &apos;%1&apos; started with task %2</source>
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
        <source>Bipartite graph: %1 + %2 vertices, %3 edges, total weight %4</source>
        <translation>Двудольный граф: вершин %1 + %2, рёбер %3, суммарный вес %4</translation>
    </message>
    <message>
        <source>General graph: %1 vertices, %2 edges, total weight %3</source>
        <translation>Обычный граф: вершин %1, рёбер %2, суммарный вес %3</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>вставку графа</translation>
    </message>
</context>
<context>
    <name>GraphTableModel</name>
    <message>
        <source>A weight is needed: a whole number from 0 to 255 (0 = no edge)</source>
        <translation>Нужен вес: целое число от 0 до 255 (0 — нет ребра)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number: a weight is 0 to 255 (0 = no edge)</source>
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
    <name>LearnForm</name>
    <message>
        <source>Course progress (*.jsonl *.json)</source>
        <translation>Успехи в курсе (*.jsonl *.json)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Студент:</translation>
    </message>
    <message>
        <source>Your name, as your teacher knows you</source>
        <translation>Ваше имя, под которым вас знает преподаватель</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No walk is recorded yet: there is no progress to save.</source>
        <translation>Ни одного прохождения ещё не записано: сохранять нечего.</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Сохранить успехи</translation>
    </message>
    <message>
        <source>Open progress</source>
        <translation>Открыть успехи</translation>
    </message>
    <message>
        <source>The file holds no walk of a course: nothing was changed</source>
        <translation>В файле нет ни одного прохождения курса: ничего не изменено</translation>
    </message>
    <message>
        <source>The progress kept here will be replaced by the file&apos;s.
Replace it?</source>
        <translation>Успехи, сохранённые здесь, будут заменены успехами из файла.
Заменить?</translation>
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
        <translation>О программе</translation>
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
    <message>
        <source>Close the notice</source>
        <translation>Закрыть уведомление</translation>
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
    <message>
        <source>&amp;Learn...</source>
        <translation>&amp;Обучение...</translation>
    </message>
</context>
<context>
    <name>Misconceptions</name>
    <message>
        <source>Kruskal&apos;s order: the lightest edge of the whole graph, not the lightest one leaving the tree</source>
        <translation>в порядке Краскала: вы брали самое лёгкое ребро всего графа, а не самое лёгкое из рёбер, выходящих из остова</translation>
    </message>
    <message>
        <source>the last added vertex&apos;s lightest edge: the tree grows along the lightest edge leaving any of its vertices, not only the newest one</source>
        <translation>от последней добавленной вершины: вы брали её самое лёгкое ребро, а остов растёт по самому лёгкому ребру, выходящему из любой его вершины</translation>
    </message>
    <message>
        <source>the column order for ties: of the lightest crossing edges this course takes the first in row order, not in column order</source>
        <translation>по порядку столбцов при равных весах: из самых лёгких рёбер, выходящих из остова, в этом курсе берётся первое по порядку строк</translation>
    </message>
    <message>
        <source>the smallest supports only: every support that no vertex can be dropped from is minimal, whatever its size</source>
        <translation>так, будто минимальны только наименьшие опоры. На самом деле минимальна всякая опора, из которой нельзя убрать ни одной вершины, каков бы ни был её размер</translation>
    </message>
    <message>
        <source>one support and no more: the task asks for every minimal support</source>
        <translation>так, будто достаточно одной опоры. На самом деле задача требует все минимальные опоры</translation>
    </message>
    <message>
        <source>the rule &quot;a support must contain a vertex of the highest degree&quot;: a minimal support without one counts too</source>
        <translation>так, будто опора должна содержать вершину наибольшей степени. На самом деле минимальная опора без такой вершины тоже считается</translation>
    </message>
    <message>
        <source>paths that do not alternate: from the second part back to the first an augmenting path goes only along matched edges</source>
        <translation>по нечередующимся цепям: из второй доли обратно в первую увеличивающая цепь идёт только по рёбрам паросочетания</translation>
    </message>
    <message>
        <source>a matching never flipped: after an augmenting path the matched edges along it leave the matching and the others join it</source>
        <translation>так, будто паросочетание не перестраивается. На самом деле, когда найдена увеличивающая цепь, её рёбра из паросочетания выходят из него, а остальные её рёбра входят в него</translation>
    </message>
    <message>
        <source>the belief that a maximal matching is largest: no edge can be added to it, but an augmenting path can still make it larger</source>
        <translation>так, будто максимальное по включению паросочетание — наибольшее. На самом деле к нему нельзя добавить ни одного ребра, но увеличивающая цепь ещё может его увеличить</translation>
    </message>
    <message>
        <source>the rule &quot;degree 2 or more means a joint&quot;: a vertex is a joint only when removing it leaves more components</source>
        <translation>так, будто всякая вершина степени 2 и больше — точка сочленения. На самом деле вершина — точка сочленения, только если после её удаления компонент связности становится больше</translation>
    </message>
    <message>
        <source>the rule &quot;a leaf&apos;s neighbour is a joint&quot;, and only it: any vertex whose removal leaves more components is a joint, with a leaf beside it or not</source>
        <translation>так, будто точка сочленения — это сосед висячей вершины, и только он. На самом деле точка сочленения — всякая вершина, после удаления которой компонент связности становится больше, есть рядом висячая вершина или нет</translation>
    </message>
    <message>
        <source>components counted in the whole graph: a vertex is a joint when removing it leaves more components than the graph had, not whenever the graph without it falls apart</source>
        <translation>так, будто точка сочленения — всякая вершина, без которой граф несвязен. На самом деле вершина — точка сочленения, только если после её удаления компонент связности становится больше, чем было в графе</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Your move %1 follows %2.</source>
        <translation>Ход %1 сделан %2.</translation>
    </message>
    <message>
        <source>Your moves %1 follow %2.</source>
        <translation>Ходы %1 сделаны %2.</translation>
    </message>
    <message>
        <source>Your move on line %1 follows %2.</source>
        <translation>Ход в строке %1 сделан %2.</translation>
    </message>
    <message>
        <source>Your moves on lines %1 follow %2.</source>
        <translation>Ходы в строках %1 сделаны %2.</translation>
    </message>
    <message>
        <source>Your answer follows %2.</source>
        <translation>Ответ дан %2.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s order</source>
        <translation>Порядок Краскала</translation>
    </message>
    <message>
        <source>The newest vertex&apos;s lightest edge</source>
        <translation>Лёгкое ребро последней вершины</translation>
    </message>
    <message>
        <source>Ties in column order</source>
        <translation>Равные веса по столбцам</translation>
    </message>
    <message>
        <source>Only the smallest supports</source>
        <translation>Только наименьшие опоры</translation>
    </message>
    <message>
        <source>One support and no more</source>
        <translation>Одна опора, и всё</translation>
    </message>
    <message>
        <source>A support holds a vertex of the highest degree</source>
        <translation>Опора с вершиной наибольшей степени</translation>
    </message>
    <message>
        <source>Paths that do not alternate</source>
        <translation>Нечередующиеся цепи</translation>
    </message>
    <message>
        <source>A matching never flipped</source>
        <translation>Паросочетание не перестраивается</translation>
    </message>
    <message>
        <source>A maximal matching taken for the largest</source>
        <translation>Максимальное по включению вместо наибольшего</translation>
    </message>
    <message>
        <source>Degree 2 or more makes a joint</source>
        <translation>Степень 2 и больше — сочленение</translation>
    </message>
    <message>
        <source>Only a leaf&apos;s neighbour is a joint</source>
        <translation>Сочленение — только сосед висячей вершины</translation>
    </message>
    <message>
        <source>Components counted in the whole graph</source>
        <translation>Компоненты всего графа</translation>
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
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The separator between groups of three digits in a large number, as in 1,839.</extracomment>
        <translation>&#xa0;</translation>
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
    <name>PictureDescription</name>
    <message>
        <source>%1 (loop, weight %2)</source>
        <translation>%1 (петля, вес %2)</translation>
    </message>
    <message>
        <source>%1 (loop)</source>
        <translation>%1 (петля)</translation>
    </message>
    <message>
        <source>%1 (weight %2)</source>
        <translation>%1 (вес %2)</translation>
    </message>
    <message>
        <source>Vertex %1: no neighbours.</source>
        <translation>Вершина %1: соседей нет.</translation>
    </message>
    <message>
        <source>Vertex %1: %2.</source>
        <translation>Вершина %1: %2.</translation>
    </message>
    <message>
        <source>Input graph</source>
        <translation>Исходный граф</translation>
    </message>
    <message>
        <source>Spanning tree</source>
        <translation>Остов</translation>
    </message>
    <message>
        <source>Largest matching</source>
        <translation>Наибольшее паросочетание</translation>
    </message>
    <message>
        <source>Minimal support</source>
        <translation>Минимальная опора</translation>
    </message>
    <message>
        <source>Articulation points</source>
        <translation>Точки сочленения</translation>
    </message>
    <message>
        <source>Empty picture</source>
        <translation>Пустой рисунок</translation>
    </message>
    <message>
        <source>A graph of %1 and %2.</source>
        <translation>Граф из %1 и %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n vertex|%n vertices</source>
        <translation>
            <numerusform>%n вершины</numerusform>
            <numerusform>%n вершин</numerusform>
            <numerusform>%n вершин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge|%n edges</source>
        <translation>
            <numerusform>%n ребра</numerusform>
            <numerusform>%n рёбер</numerusform>
            <numerusform>%n рёбер</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>A bipartite graph of %1 and %2: the first part is %3, the second %4.</source>
        <translation>Двудольный граф из %1 и %2: первая доля — %3, вторая — %4.</translation>
    </message>
    <message>
        <source>None of the %1 is drawn.</source>
        <translation>Ни одна из %1 не нарисована.</translation>
    </message>
    <message>
        <source>Of %1, the picture draws %2.</source>
        <translation>Из %1 на рисунке: %2.</translation>
    </message>
    <message>
        <source>%1 at vertex %2</source>
        <translation>%1 у вершины %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>ваш ответ</translation>
    </message>
    <message>
        <source>faults</source>
        <translation>ошибки</translation>
    </message>
    <message>
        <source>the fault chosen</source>
        <translation>выбранная ошибка</translation>
    </message>
    <message>
        <source>The step&apos;s picture</source>
        <translation>Рисунок шага</translation>
    </message>
    <message>
        <source>Your answer over the input graph</source>
        <translation>Ваш ответ на исходном графе</translation>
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
    <name>PracticeInput</name>
    <message>
        <source>Right: %1</source>
        <translation>Верно: %1</translation>
    </message>
    <message>
        <source>Also right: %1</source>
        <translation>Тоже верно: %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Неверно: %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Edges cross there: choose %1 from the menu.</source>
        <translation>Здесь рёбра пересекаются: выберите в меню %1.</translation>
    </message>
    <message>
        <source>No edge leaves</source>
        <translation>Рёбер из остова нет</translation>
    </message>
    <message>
        <source>Click the edge, or its two ends one after the other.</source>
        <translation>Щёлкните по ребру или по очереди по двум его концам.</translation>
    </message>
    <message>
        <source>Type a move, such as 2-5, or none, then press Enter.</source>
        <translation>Введите ход, например 2-5 или «нет», и нажмите Enter.</translation>
    </message>
    <message>
        <source>Vertex %1 is one end: click the edge&apos;s other end.</source>
        <translation>Вершина %1 — один конец: щёлкните по другому концу ребра.</translation>
    </message>
    <message>
        <source>Vertex %1 is let go: click the edge Prim&apos;s method adds next, or its two ends.</source>
        <translation>Вершина %1 отпущена: щёлкните по ребру, которое метод Прима добавит следующим, или по двум его концам.</translation>
    </message>
    <message>
        <source>Nothing is there: click the edge Prim&apos;s method adds next, or its two ends.</source>
        <translation>Здесь ничего нет: щёлкните по ребру, которое метод Прима добавит следующим, или по двум его концам.</translation>
    </message>
    <message>
        <source>Nothing is there: click the other end of the edge from vertex %1.</source>
        <translation>Здесь ничего нет: щёлкните по другому концу ребра из вершины %1.</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Не брать</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Взять</translation>
    </message>
    <message>
        <source>Leave %1 out</source>
        <translation>Не брать %1</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Взять %1</translation>
    </message>
    <message>
        <source>Type a move, such as 4 leave or 4 take, then press Enter.</source>
        <translation>Введите ход, например 4 не брать или 4 взять, и нажмите Enter.</translation>
    </message>
    <message>
        <source>Answer with the buttons below: leave vertex %1 out, or take it.</source>
        <translation>Ответьте кнопками внизу: не брать вершину %1 или взять её.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>No support left</source>
        <translation>Опор больше нет</translation>
    </message>
    <message>
        <source>Click them, then Done.</source>
        <translation>Щёлкните по ним, затем нажмите «Готово».</translation>
    </message>
    <message>
        <source>Your set: {%1}.</source>
        <translation>Ваше множество: {%1}.</translation>
    </message>
    <message>
        <source>Type a move, such as {1, 3}, or none, then press Enter.</source>
        <translation>Введите ход, например {1, 3} или «нет», и нажмите Enter.</translation>
    </message>
    <message>
        <source>Nothing is picked: click the vertices of the next minimal support, then Done.</source>
        <translation>Ничего не выбрано: щёлкните по вершинам следующей минимальной опоры, затем нажмите «Готово».</translation>
    </message>
    <message>
        <source>No path left</source>
        <translation>Цепей больше нет</translation>
    </message>
    <message>
        <source>Click them in order, then Done.</source>
        <translation>Щёлкните по ним по порядку, затем нажмите «Готово».</translation>
    </message>
    <message>
        <source>Your path: %1.</source>
        <translation>Ваша цепь: %1.</translation>
    </message>
    <message>
        <source>Type a move, such as 2 5 1 6, or none, then press Enter.</source>
        <translation>Введите ход, например 2 5 1 6 или «нет», и нажмите Enter.</translation>
    </message>
    <message>
        <source>Click the vertices of an augmenting path first, from a free first-part vertex to a free second-part vertex; or press No path left.</source>
        <translation>Сначала щёлкните по вершинам увеличивающей цепи, от свободной вершины первой доли до свободной вершины второй доли, или нажмите «Цепей больше нет».</translation>
    </message>
    <message>
        <source>That edge does not go on from vertex %1: click the path&apos;s next vertex.</source>
        <translation>Это ребро не продолжает цепь из вершины %1: щёлкните по следующей вершине цепи.</translation>
    </message>
    <message>
        <source>Nothing is there: click the vertices of an augmenting path one after another, then Done.</source>
        <translation>Здесь ничего нет: щёлкните по очереди по вершинам увеличивающей цепи, затем нажмите «Готово».</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Точка сочленения</translation>
    </message>
    <message>
        <source>Not a joint</source>
        <translation>Не точка сочленения</translation>
    </message>
    <message>
        <source>Type a move, such as 3 joint or 3 not, then press Enter.</source>
        <translation>Введите ход, например 3 точка или 3 не точка, и нажмите Enter.</translation>
    </message>
    <message>
        <source>Answer with the buttons below: is vertex %1 a joint?</source>
        <translation>Ответьте кнопками внизу: вершина %1 — точка сочленения?</translation>
    </message>
    <message>
        <source>Before the step is shown: %1</source>
        <translation>Пока шаг не показан: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps worked|%n steps worked</source>
        <translation>
            <numerusform>%n шаг разобран</numerusform>
            <numerusform>%n шага разобрано</numerusform>
            <numerusform>%n шагов разобрано</numerusform>
        </translation>
    </message>
    <message>
        <source>No step answered yet</source>
        <translation>Ещё ни одного ответа</translation>
    </message>
    <message>
        <source>Every step is done: Undo or Restart to practise again.</source>
        <translation>Все шаги сделаны. Чтобы поупражняться ещё, нажмите «Отменить» или «Заново».</translation>
    </message>
    <message>
        <source>Cannot read the move: column %1: %2</source>
        <translation>Не удаётся прочитать ход: позиция %1: %2</translation>
    </message>
    <message>
        <source>The last step is taken back; the score keeps your first answer to it.</source>
        <translation>Последний шаг отменён; в счёте остаётся ваш первый ответ на него.</translation>
    </message>
    <message>
        <source>Nothing to take back: no step is taken yet.</source>
        <translation>Отменять нечего: ещё ни один шаг не сделан.</translation>
    </message>
    <message>
        <source>Back at the start; the score keeps your first answer to each step.</source>
        <translation>Снова в начале; в счёте остаётся ваш первый ответ на каждый шаг.</translation>
    </message>
    <message numerus="yes">
        <source>All %n steps done</source>
        <translation>
            <numerusform>Пройден %n шаг из %n</numerusform>
            <numerusform>Пройдено %n шага из %n</numerusform>
            <numerusform>Пройдено %n шагов из %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Ход %1</translation>
    </message>
    <message>
        <source>Cannot read the move: %1</source>
        <translation>Не удаётся прочитать ход: %1</translation>
    </message>
    <message>
        <source>Edges cross there, but none of them leaves the tree: click an edge that does, or its two ends.</source>
        <translation>Здесь пересекаются рёбра, но ни одно из них не выходит из остова: щёлкните ребро, выходящее из остова, или два его конца.</translation>
    </message>
</context>
<context>
    <name>PracticeMove</name>
    <message>
        <source>name the vertex decided, as in 4 take</source>
        <translation>назовите вершину, о которой принимается решение, например 4 взять</translation>
    </message>
    <message>
        <source>name the vertex removed, as in 3 joint</source>
        <translation>назовите удаляемую вершину, например 3 точка</translation>
    </message>
    <message>
        <source>a move decides one vertex</source>
        <translation>ход — это решение об одной вершине</translation>
    </message>
    <message>
        <source>a move names one edge</source>
        <translation>ход называет одно ребро</translation>
    </message>
    <message>
        <source>a support is a list of vertices, such as {1, 3}, without &apos;-&apos;</source>
        <translation>опора — это список вершин, например {1, 3}, без «-»</translation>
    </message>
    <message>
        <source>&apos;-&apos; must stand between two vertices, as in 2-5-1-6</source>
        <translation>«-» должен стоять между двумя вершинами, как в 2-5-1-6</translation>
    </message>
    <message>
        <source>none stands alone on its line</source>
        <translation>«нет» (none) пишется в строке отдельно</translation>
    </message>
    <message>
        <source>%1 is not a move here: %2</source>
        <translation>%1 — здесь не ход: %2</translation>
    </message>
    <message>
        <source>say whether the vertex is a joint, as in 3 joint or 3 not</source>
        <translation>укажите, является ли вершина точкой сочленения, например 3 точка или 3 не точка</translation>
    </message>
    <message>
        <source>there is no task %1 to practise</source>
        <translation>задачи %1 для практики нет</translation>
    </message>
    <message>
        <source>%1 is not a move here: perhaps %2, typed with the other keyboard layout</source>
        <translation>%1 — здесь не ход: вероятно, %2, набранное в другой раскладке</translation>
    </message>
    <message>
        <source>%1 is one word too many after %2: %3</source>
        <translation>%1 после %2 — лишнее слово: %3</translation>
    </message>
</context>
<context>
    <name>PracticeRun</name>
    <message>
        <source>column %1: %2</source>
        <translation>позиция %1: %2</translation>
    </message>
    <message>
        <source>UTF-16 text: save the file as plain text</source>
        <translation>текст в UTF-16: сохраните файл как обычный текст</translation>
    </message>
    <message>
        <source>the moves from this line on were not read: a move file is judged for its first %1 moves.</source>
        <translation>ходы начиная с этой строки не прочитаны: в файле ходов оцениваются только первые %1 ходов.</translation>
    </message>
    <message>
        <source>Line %1: cannot read the move: %2</source>
        <translation>Строка %1: не удаётся прочитать ход: %2</translation>
    </message>
    <message>
        <source>Line %1: not read: %2</source>
        <translation>Строка %1: не прочитана: %2</translation>
    </message>
    <message>
        <source>Line %1, %2: correct (%3). %4</source>
        <translation>Строка %1, %2: верно (%3). %4</translation>
    </message>
    <message>
        <source>Line %1, %2: wrong (%3). %4</source>
        <translation>Строка %1, %2: неверно (%3). %4</translation>
    </message>
    <message>
        <source>Line %1, %2: correct. %3</source>
        <translation>Строка %1, %2: верно. %3</translation>
    </message>
    <message>
        <source>Line %1, %2: wrong. %3</source>
        <translation>Строка %1, %2: неверно. %3</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>%1 (weight %2)</source>
        <translation>%1 (вес %2)</translation>
    </message>
    <message>
        <source>%1 is not an edge of the graph.</source>
        <translation>%1 — не ребро графа.</translation>
    </message>
    <message>
        <source>no component</source>
        <translation>ни одной компоненты связности</translation>
    </message>
    <message numerus="yes">
        <source>%n component (%1)|%n components (%1)</source>
        <translation>
            <numerusform>%n компонента связности (%1)</numerusform>
            <numerusform>%n компоненты связности (%1)</numerusform>
            <numerusform>%n компонент связности (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick the edge Prim&apos;s method adds next, or say that no edge leaves the tree.</source>
        <translation>Выберите ребро, которое метод Прима добавит следующим, или скажите, что из остова не выходит ни одного ребра.</translation>
    </message>
    <message>
        <source>This step asks for an edge, or that no edge leaves the tree.</source>
        <translation>На этом шаге нужно ребро или ответ, что из остова не выходит ни одного ребра.</translation>
    </message>
    <message>
        <source>Back at vertex %1, left out so far: can it be taken now?</source>
        <translation>Снова вершина %1, до сих пор не взятая: можно ли взять её теперь?</translation>
    </message>
    <message>
        <source>Vertex %1 is decided next: is it left out or taken?</source>
        <translation>Следующее решение — о вершине %1: не брать её или взять?</translation>
    </message>
    <message>
        <source>This step asks for a decision on vertex %1: leave it out or take it.</source>
        <translation>На этом шаге нужно решение о вершине %1: не брать её или взять.</translation>
    </message>
    <message>
        <source>Pick the vertices of the next minimal support, or say that none is left.</source>
        <translation>Выберите вершины следующей минимальной опоры или скажите, что опор больше нет.</translation>
    </message>
    <message>
        <source>This step asks for the vertices of the next minimal support, or that none is left.</source>
        <translation>На этом шаге нужны вершины следующей минимальной опоры или ответ, что опор больше нет.</translation>
    </message>
    <message>
        <source>Pick the vertices of an augmenting path, from a free first-part vertex to a free second-part vertex, or say that none is left.</source>
        <translation>Выберите вершины увеличивающей цепи, от свободной вершины первой доли до свободной вершины второй доли, или скажите, что цепей больше нет.</translation>
    </message>
    <message>
        <source>This step asks for the vertices of an augmenting path, or that none is left.</source>
        <translation>На этом шаге нужны вершины увеличивающей цепи или ответ, что цепей больше нет.</translation>
    </message>
    <message>
        <source>Vertex %1 is removed: is it a joint?</source>
        <translation>Вершина %1 удалена: это точка сочленения?</translation>
    </message>
    <message>
        <source>This step asks for a verdict on vertex %1: a joint or not.</source>
        <translation>На этом шаге нужна оценка вершины %1: точка сочленения она или нет.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n step right first time|%1 of %n steps right first time</source>
        <translation>
            <numerusform>%1 из %n шага верно с первой попытки</numerusform>
            <numerusform>%1 из %n шагов верно с первой попытки</numerusform>
            <numerusform>%1 из %n шагов верно с первой попытки</numerusform>
        </translation>
    </message>
    <message>
        <source>Every step is done.</source>
        <translation>Все шаги сделаны.</translation>
    </message>
    <message>
        <source>Every step is done; no move is left to make.</source>
        <translation>Все шаги сделаны; ходов больше нет.</translation>
    </message>
    <message>
        <source>Every step is done; nothing is left to show.</source>
        <translation>Все шаги сделаны; показывать больше нечего.</translation>
    </message>
    <message>
        <source>The graph has no vertex.</source>
        <translation>В графе нет вершин.</translation>
    </message>
    <message>
        <source>%1 is not a vertex of the graph: its vertices are 1..%2.</source>
        <translation>%1 — не вершина графа: его вершины 1..%2.</translation>
    </message>
    <message numerus="yes">
        <source>Not yet: %n edge still leaves the tree.|Not yet: %n edges still leave the tree.</source>
        <translation>
            <numerusform>Ещё нет. Из остова выходит %n ребро.</numerusform>
            <numerusform>Ещё нет. Из остова выходят %n ребра.</numerusform>
            <numerusform>Ещё нет. Из остова выходят %n рёбер.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a loop, and a tree has none.</source>
        <translation>%1 — петля, а в остове петель нет.</translation>
    </message>
    <message>
        <source>%1 is the lightest edge of the whole graph, but it does not leave the tree: neither of its ends is in it. This course&apos;s program grows the tree from vertex 1; starting from the lightest edge gives a tree of the same weight, but not these steps.</source>
        <translation>Ребро %1 — самое лёгкое во всём графе, но оно не выходит из остова: ни один его конец не лежит в остове. Программа этого курса строит остов от вершины 1; если начать с самого лёгкого ребра, получится остов того же веса, но другими шагами.</translation>
    </message>
    <message>
        <source>%1 does not leave the tree: both its ends are in it.</source>
        <translation>Ребро %1 не выходит из остова: оба его конца уже в остове.</translation>
    </message>
    <message>
        <source>%1 does not leave the tree: neither of its ends is in it.</source>
        <translation>Ребро %1 не выходит из остова: ни один его конец не лежит в остове.</translation>
    </message>
    <message>
        <source>The steps do not belong to this graph.</source>
        <translation>Эти шаги относятся не к этому графу.</translation>
    </message>
    <message>
        <source>%1 is lighter than your %2.</source>
        <translation>Ребро %1 легче вашего ребра %2.</translation>
    </message>
    <message>
        <source>%1 is as light as %2, so Prim&apos;s method may add either; this course&apos;s rule adds the first in row order, %3, and that is the edge added.</source>
        <translation>Ребро %1 такое же лёгкое, как %2, поэтому метод Прима может добавить любое из них; по правилу этого курса добавляется первое по строкам, %3, и добавлено именно оно.</translation>
    </message>
    <message>
        <source>however the vertices after it are decided, some vertex would stay out with no chosen neighbour, so the set could never be maximal.</source>
        <translation>как ни решай о вершинах после неё, какая-то вершина останется вне множества без выбранного соседа, поэтому множество не может стать максимальным.</translation>
    </message>
    <message>
        <source>it would have no chosen neighbour, and none of its neighbours can still be taken, so the set could never be maximal.</source>
        <translation>у неё не было бы выбранного соседа, а ни одного из её соседей уже нельзя взять, поэтому множество не может стать максимальным.</translation>
    </message>
    <message>
        <source>vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can still be taken, so the set could never be maximal.</source>
        <translation>вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя взять, поэтому множество не может стать максимальным.</translation>
    </message>
    <message>
        <source>vertex %2 would have to be taken, the last neighbour left for vertex %3, and then vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can still be taken, so the set could never be maximal.</source>
        <translation>пришлось бы взять вершину %2, последнего оставшегося соседа вершины %3, и тогда вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя взять, поэтому множество не может стать максимальным.</translation>
    </message>
    <message>
        <source>vertices %2 would have to be taken in turn, each the last neighbour left for a vertex without a chosen one, and then vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can still be taken, so the set could never be maximal.</source>
        <translation>пришлось бы по очереди взять вершины %2, каждую как последнего оставшегося соседа вершины без выбранного соседа, и тогда вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя взять, поэтому множество не может стать максимальным.</translation>
    </message>
    <message>
        <source>The search goes back to vertex %1, not to vertex %2.</source>
        <translation>Перебор возвращается к вершине %1, а не к вершине %2.</translation>
    </message>
    <message>
        <source>Vertex %1 is decided next, not vertex %2.</source>
        <translation>Следующее решение — о вершине %1, а не о вершине %2.</translation>
    </message>
    <message>
        <source>Vertex %1 can be left out, and the method leaves a vertex out before it takes it: with it left out the search still ends in a maximal independent set.</source>
        <translation>Вершину %1 можно не брать, а метод сначала пробует не брать вершину и лишь потом берёт её. И без неё перебор приходит к максимальному независимому множеству.</translation>
    </message>
    <message>
        <source>Vertex %1 can be left out, and the method leaves a vertex out before it takes it: with it left out the search still ends in a maximal independent set, such as %2.</source>
        <translation>Вершину %1 можно не брать, а метод сначала пробует не брать вершину и лишь потом берёт её. И без неё перебор приходит к максимальному независимому множеству, например %2.</translation>
    </message>
    <message>
        <source>Vertex %1 cannot be left out: %2</source>
        <translation>Вершину %1 нельзя не брать: %2</translation>
    </message>
    <message>
        <source>Vertex %1 can be taken now: with it taken the search still ends in a maximal independent set.</source>
        <translation>Вершину %1 теперь можно взять: и с ней перебор приходит к максимальному независимому множеству.</translation>
    </message>
    <message>
        <source>Vertex %1 can be taken now: with it taken the search still ends in a maximal independent set, such as %2.</source>
        <translation>Вершину %1 теперь можно взять: и с ней перебор приходит к максимальному независимому множеству, например %2.</translation>
    </message>
    <message>
        <source>Vertex %1 cannot be taken: %2</source>
        <translation>Вершину %1 нельзя взять: %2</translation>
    </message>
    <message>
        <source>Not yet: minimal support %1 is still to come.</source>
        <translation>Ещё нет. Впереди минимальная опора %1.</translation>
    </message>
    <message>
        <source>The loop at vertex %1 is left uncovered: %1 is not in your set.</source>
        <translation>Петля при вершине %1 не покрыта: вершины %1 нет в вашем множестве.</translation>
    </message>
    <message>
        <source>Edge %1 is left uncovered: neither %2 nor %3 is in your set.</source>
        <translation>Ребро %1 не покрыто: ни %2, ни %3 нет в вашем множестве.</translation>
    </message>
    <message>
        <source>Vertex %1 could be dropped: every edge at it has its other end in your set.</source>
        <translation>Вершину %1 можно убрать: второй конец каждого её ребра лежит в вашем множестве.</translation>
    </message>
    <message>
        <source>Vertex %1 could be dropped: no edge meets it.</source>
        <translation>Вершину %1 можно убрать: у неё нет рёбер.</translation>
    </message>
    <message>
        <source>%1 is minimal support %2, found already; the next one comes after it in the list.</source>
        <translation>%1 — минимальная опора %2, она уже найдена; следующая идёт в списке после неё.</translation>
    </message>
    <message>
        <source>%1 is minimal support %2, found already, and no other is left.</source>
        <translation>%1 — минимальная опора %2, она уже найдена, а других не осталось.</translation>
    </message>
    <message>
        <source>%1 is a minimal support, but minimal support %2, %3, comes before it in the list.</source>
        <translation>%1 — минимальная опора, но в списке перед ней идёт минимальная опора %2, %3.</translation>
    </message>
    <message>
        <source>An augmenting path is left: %1, from free vertex %2 to free vertex %3.</source>
        <translation>Увеличивающая цепь ещё есть: %1, от свободной вершины %2 до свободной вершины %3.</translation>
    </message>
    <message>
        <source>A path needs two vertices at least: a free first-part and a free second-part vertex.</source>
        <translation>В цепи должны быть хотя бы две вершины: свободная вершина первой доли и свободная вершина второй.</translation>
    </message>
    <message>
        <source>Vertex %1 appears twice, and a path visits each vertex once.</source>
        <translation>Вершина %1 встречается дважды, а цепь проходит каждую вершину один раз.</translation>
    </message>
    <message>
        <source>%1 and %2 are both in the first part, and every edge joins the two parts.</source>
        <translation>Вершины %1 и %2 обе лежат в первой доле, а каждое ребро соединяет две доли.</translation>
    </message>
    <message>
        <source>%1 and %2 are both in the second part, and every edge joins the two parts.</source>
        <translation>Вершины %1 и %2 обе лежат во второй доле, а каждое ребро соединяет две доли.</translation>
    </message>
    <message>
        <source>The path starts and ends in the first part, but an augmenting path runs from a free first-part vertex to a free second-part vertex.</source>
        <translation>Цепь начинается и кончается в первой доле, а увеличивающая цепь идёт от свободной вершины первой доли к свободной вершине второй.</translation>
    </message>
    <message>
        <source>The path starts and ends in the second part, but an augmenting path runs from a free first-part vertex to a free second-part vertex.</source>
        <translation>Цепь начинается и кончается во второй доле, а увеличивающая цепь идёт от свободной вершины первой доли к свободной вершине второй.</translation>
    </message>
    <message>
        <source>Vertex %1 is matched (with %2), so the path cannot start there: it must start at a free first-part vertex.</source>
        <translation>Вершина %1 насыщена (в паре с %2), поэтому цепь не может в ней начинаться: она должна начинаться в свободной вершине первой доли.</translation>
    </message>
    <message>
        <source>Vertex %1 is matched (with %2), so the path cannot end there: it must end at a free second-part vertex.</source>
        <translation>Вершина %1 насыщена (в паре с %2), поэтому цепь не может в ней кончаться: она должна кончаться в свободной вершине второй доли.</translation>
    </message>
    <message>
        <source>%1 is not in the matching, but an augmenting path goes from the second part back to the first only along matched edges.</source>
        <translation>Ребра %1 нет в паросочетании, а увеличивающая цепь идёт из второй доли обратно в первую только по рёбрам паросочетания.</translation>
    </message>
    <message>
        <source>%1 is an augmenting path too; labelling finds %2, and that is the path flipped.</source>
        <translation>%1 — тоже увеличивающая цепь; расстановка пометок находит %2, и паросочетание перестраивается вдоль неё.</translation>
    </message>
    <message>
        <source>Vertex %1 is removed next, not vertex %2.</source>
        <translation>Следующей удаляется вершина %1, а не вершина %2.</translation>
    </message>
    <message>
        <source>Without vertex %1 the graph has %2, more than the whole graph&apos;s %3, so vertex %1 is a joint.</source>
        <translation>Без вершины %1 в графе %2 — больше, чем во всём графе (%3), поэтому вершина %1 — точка сочленения.</translation>
    </message>
    <message>
        <source>Without vertex %1 the graph has %2, not more than the whole graph&apos;s %3, so vertex %1 is not a joint.</source>
        <translation>Без вершины %1 в графе %2 — не больше, чем во всём графе (%3), поэтому вершина %1 — не точка сочленения.</translation>
    </message>
    <message>
        <source>Vertex %2 has a loop, which only it covers: it is in every support, so the search passes over it, never taking it and never asking it for a chosen neighbour. The search goes back to vertex %1.</source>
        <translation>У вершины %2 есть петля, которую покрывает только она сама. Эта вершина входит в каждую опору, поэтому перебор её пропускает: никогда не берёт и не требует для неё выбранного соседа. Перебор возвращается к вершине %1.</translation>
    </message>
    <message>
        <source>Vertex %2 has a loop, which only it covers: it is in every support, so the search passes over it, never taking it and never asking it for a chosen neighbour. Vertex %1 is decided next.</source>
        <translation>У вершины %2 есть петля, которую покрывает только она сама. Эта вершина входит в каждую опору, поэтому перебор её пропускает: никогда не берёт и не требует для неё выбранного соседа. Следующее решение — о вершине %1.</translation>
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
        <translation>Найдите наибольшее паросочетание этого двудольного графа методом расстановки пометок Форда — Фалкерсона. Сколько в нём рёбер?</translation>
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
    <message>
        <source>A number other than 0 on the diagonal of the matrix, in row and column v, is a loop at vertex v: an edge that only vertex v meets, so v is in every support.</source>
        <translation>Отличное от 0 число на диагонали матрицы, в строке и столбце v, — это петля при вершине v: ребро, которое покрывает только сама вершина v, поэтому v входит в каждую опору.</translation>
    </message>
    <message>
        <source>Steps %1 to %2 are left out here: the method goes on in the same way (korvane-cli --task %3 --steps lists every step).</source>
        <translation>Шаги с %1 по %2 здесь опущены: метод продолжается так же (korvane-cli --task %3 --steps перечисляет все шаги).</translation>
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
        <translation>Веса: от</translation>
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
    <message>
        <source>&quot;exercise&quot; is not what New exercise... drew the graph from</source>
        <translation>&quot;exercise&quot; — не то, из чего «Новое упражнение...» построило граф</translation>
    </message>
    <message>
        <source>The session&apos;s move &apos;%1&apos; cannot be read</source>
        <translation>Не удаётся прочитать ход сеанса «%1»</translation>
    </message>
    <message>
        <source>The session&apos;s moves do not give its score: the file has been changed</source>
        <translation>Ходы сеанса не дают записанного в нём счёта: файл был изменён</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
</context>
<context>
    <name>ScormPackage</name>
    <message>
        <source>&apos;%1&apos; holds no page: it has no %2</source>
        <translation>в &apos;%1&apos; нет страницы: нет файла %2</translation>
    </message>
    <message>
        <source>the page&apos;s files are not installed; give --web DIR</source>
        <translation>файлы страницы не установлены; укажите --web DIR</translation>
    </message>
    <message>
        <source>Korvane exercises for task %1, seed %2</source>
        <translation>Упражнения Korvane к задаче %1, зерно %2</translation>
    </message>
    <message>
        <source>Korvane exercises for task %1, seeds %2 to %3</source>
        <translation>Упражнения Korvane к задаче %1, зёрна с %2 по %3</translation>
    </message>
</context>
<context>
    <name>SecondTaskSteps</name>
    <message>
        <source>Decide the vertices in order 1, 2, ..., n, growing the partial solution &lt;x1, ..., xk&gt;.</source>
        <translation>Рассматриваем вершины по порядку 1, 2, ..., n, наращивая частичное решение &lt;x1, ..., xk&gt;.</translation>
    </message>
    <message>
        <source>Leave vertex k out first (xk = 0).</source>
        <translation>Сначала вершину k не берём (xk = 0).</translation>
    </message>
    <message>
        <source>Later take it (xk = 1): its neighbours can no longer be taken.</source>
        <translation>Позже берём её (xk = 1): её соседей брать уже нельзя.</translation>
    </message>
    <message>
        <source>Enter a choice only when the partial solution can still end in a maximal independent set.</source>
        <translation>Выбор делаем, только если частичное решение ещё можно достроить до максимального независимого множества.</translation>
    </message>
    <message>
        <source>With every vertex decided, the chosen set is a maximal independent set; its complement is a minimal support.</source>
        <translation>Когда все вершины рассмотрены, выбранное множество — максимальное независимое множество, а его дополнение — минимальная опора.</translation>
    </message>
    <message>
        <source>Go back to the last vertex left out and take it instead.</source>
        <translation>Возвращаемся к последней невзятой вершине и на этот раз берём её.</translation>
    </message>
    <message>
        <source>When no choice is left to go back to, every minimal support has been found.</source>
        <translation>Когда возвращаться больше некуда, все минимальные опоры найдены.</translation>
    </message>
    <message>
        <source>Past the first %1 steps the search goes on unshown, from the state of the last step, until no choice is left.</source>
        <translation>После первых %1 шагов перебор продолжается без показа, от состояния последнего шага, пока возвращаться не станет некуда.</translation>
    </message>
    <message>
        <source>Vertex %1 taken: %2, chosen %3.</source>
        <translation>Вершина %1 взята: %2, выбранное множество %3.</translation>
    </message>
    <message>
        <source>Vertex %1 taken: %2, chosen %3; its neighbour %4 can no longer be taken.</source>
        <translation>Вершина %1 взята: %2, выбранное множество %3; её соседа %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken: %2, chosen %3; its neighbours %4 can no longer be taken.</source>
        <translation>Вершина %1 взята: %2, выбранное множество %3; её соседей %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since leaving it out cannot end in a maximal independent set: %2, chosen %3.</source>
        <translation>Вершина %1 взята, так как без неё максимального независимого множества не получить: %2, выбранное множество %3.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since leaving it out cannot end in a maximal independent set: %2, chosen %3; its neighbour %4 can no longer be taken.</source>
        <translation>Вершина %1 взята, так как без неё максимального независимого множества не получить: %2, выбранное множество %3; её соседа %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since leaving it out cannot end in a maximal independent set: %2, chosen %3; its neighbours %4 can no longer be taken.</source>
        <translation>Вершина %1 взята, так как без неё максимального независимого множества не получить: %2, выбранное множество %3; её соседей %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since left out %5: %2, chosen %3.</source>
        <translation>Вершина %1 взята, так как, если её не брать, %5: %2, выбранное множество %3.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since left out %5: %2, chosen %3; its neighbour %4 can no longer be taken.</source>
        <translation>Вершина %1 взята, так как, если её не брать, %5: %2, выбранное множество %3; её соседа %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since left out %5: %2, chosen %3; its neighbours %4 can no longer be taken.</source>
        <translation>Вершина %1 взята, так как, если её не брать, %5: %2, выбранное множество %3; её соседей %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since with it left out %5: %2, chosen %3.</source>
        <translation>Вершина %1 взята, так как без неё %5: %2, выбранное множество %3.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since with it left out %5: %2, chosen %3; its neighbour %4 can no longer be taken.</source>
        <translation>Вершина %1 взята, так как без неё %5: %2, выбранное множество %3; её соседа %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 taken, since with it left out %5: %2, chosen %3; its neighbours %4 can no longer be taken.</source>
        <translation>Вершина %1 взята, так как без неё %5: %2, выбранное множество %3; её соседей %4 брать уже нельзя.</translation>
    </message>
    <message>
        <source>Vertex %1 left out: %2, chosen %3.</source>
        <translation>Вершина %1 не взята: %2, выбранное множество %3.</translation>
    </message>
    <message>
        <source>Back to vertex %1 with %2: every set with it left out has been found; next, take it.</source>
        <translation>Возврат к вершине %1, частичное решение %2: все множества без неё найдены; теперь берём её.</translation>
    </message>
    <message>
        <source>Back to vertex %1 with %2: every set with it left out has been found; taking it cannot end in a maximal independent set, so go back further.</source>
        <translation>Возврат к вершине %1, частичное решение %2: все множества без неё найдены. С ней максимального независимого множества не получить, поэтому возвращаемся дальше.</translation>
    </message>
    <message>
        <source>Every vertex is decided: %1 is a maximal independent set, so minimal support %2 is %3.</source>
        <translation>Все вершины рассмотрены: %1 — максимальное независимое множество, поэтому минимальная опора %2 — это %3.</translation>
    </message>
    <message>
        <source>Support %1</source>
        <translation>Опора %1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Chosen set</source>
        <translation>Выбранное множество</translation>
    </message>
    <message>
        <source>The graph has no vertex, so there is nothing to decide and no support.</source>
        <translation>В графе нет вершин: рассматривать нечего, и опор нет.</translation>
    </message>
    <message>
        <source>Start with the empty partial solution &lt; &gt;: vertex 1 is the only one to decide.</source>
        <translation>Начинаем с пустого частичного решения &lt; &gt;: рассмотреть нужно только вершину 1.</translation>
    </message>
    <message>
        <source>Start with the empty partial solution &lt; &gt;: vertices 1 and %1 are decided in order, each left out first and taken later.</source>
        <translation>Начинаем с пустого частичного решения &lt; &gt;: вершины 1 и %1 рассматриваем по порядку, каждую сначала не берём, а потом берём.</translation>
    </message>
    <message>
        <source>Start with the empty partial solution &lt; &gt;: vertices 1 to %1 are decided in order, each left out first and taken later.</source>
        <translation>Начинаем с пустого частичного решения &lt; &gt;: вершины с 1 по %1 рассматриваем по порядку, каждую сначала не берём, а потом берём.</translation>
    </message>
    <message>
        <source>Only the first %1 steps are shown: the search goes on past here, and the report lists every minimal support.</source>
        <translation>Показаны только первые %1 шагов: перебор продолжается дальше, а в отчёте перечислены все минимальные опоры.</translation>
    </message>
    <message>
        <source>No choice is left: no maximal independent set exists, so the graph has no minimal support.</source>
        <translation>Возвращаться больше некуда: максимальных независимых множеств нет, поэтому у графа нет минимальных опор.</translation>
    </message>
    <message numerus="yes">
        <source>No choice is left: the search found %n maximal independent set, so the graph has %n minimal support.|No choice is left: the search found %n maximal independent sets, so the graph has %n minimal supports.</source>
        <translation>
            <numerusform>Возвращаться больше некуда: найдено %n максимальное независимое множество, поэтому у графа %n минимальная опора.</numerusform>
            <numerusform>Возвращаться больше некуда: найдено %n максимальных независимых множества, поэтому у графа %n минимальные опоры.</numerusform>
            <numerusform>Возвращаться больше некуда: найдено %n максимальных независимых множеств, поэтому у графа %n минимальных опор.</numerusform>
        </translation>
    </message>
    <message>
        <source>Supports found</source>
        <translation>Найдено опор</translation>
    </message>
    <message>
        <source>Decide the vertices in order 1, 2, ..., n, growing the partial solution &lt;x1, ..., xk&gt;; pass over each vertex with a loop: only it covers its loop, so it is in every support, never taken and never in need of a chosen neighbour.</source>
        <translation>Рассматриваем вершины по порядку 1, 2, ..., n, наращивая частичное решение &lt;x1, ..., xk&gt;. Каждую вершину с петлёй пропускаем: её петлю покрывает только она сама, поэтому она входит в каждую опору; её никогда не берём, и выбранный сосед ей не нужен.</translation>
    </message>
    <message>
        <source>Every vertex has a loop, which only it covers: each is passed over, never taken and never in need of a chosen neighbour, so there is nothing to decide and the one minimal support is every vertex.</source>
        <translation>У каждой вершины есть петля, которую покрывает только она сама. Каждую вершину пропускаем и никогда не берём, выбранный сосед ей не нужен; поэтому решать нечего, а единственная минимальная опора — все вершины.</translation>
    </message>
    <message>
        <source>Vertex %1 has a loop, which only it covers: it is passed over, never taken and never in need of a chosen neighbour, and it is in every minimal support.</source>
        <translation>У вершины %1 есть петля, которую покрывает только она сама: вершину пропускаем, никогда не берём, выбранный сосед ей не нужен, и она входит в каждую минимальную опору.</translation>
    </message>
    <message>
        <source>Vertices %1 have a loop, which only each covers: they are passed over, never taken and never in need of a chosen neighbour, and they are in every minimal support.</source>
        <translation>У вершин %1 есть петли, и петлю каждой покрывает только она сама: эти вершины пропускаем, никогда не берём, выбранный сосед им не нужен, и они входят в каждую минимальную опору.</translation>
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
    <name>StepLegend</name>
    <message>
        <source>what your move gets wrong</source>
        <translation>в чём ошибка вашего хода</translation>
    </message>
    <message>
        <source>tree edges</source>
        <translation>рёбра остова</translation>
    </message>
    <message>
        <source>tree vertices</source>
        <translation>вершины остова</translation>
    </message>
    <message>
        <source>edge added</source>
        <translation>добавленное ребро</translation>
    </message>
    <message>
        <source>vertex joining the tree</source>
        <translation>вершина, входящая в остов</translation>
    </message>
    <message>
        <source>crossing edges looked at</source>
        <translation>рассмотренные рёбра, выходящие из остова</translation>
    </message>
    <message>
        <source>vertices out of reach</source>
        <translation>недостижимые вершины</translation>
    </message>
    <message>
        <source>lightest crossing weight</source>
        <translation>наименьший вес выходящего ребра</translation>
    </message>
    <message>
        <source>end you clicked</source>
        <translation>выбранный вами конец</translation>
    </message>
    <message>
        <source>chosen: independent set</source>
        <translation>выбраны: независимое множество</translation>
    </message>
    <message>
        <source>vertex decided</source>
        <translation>рассматриваемая вершина</translation>
    </message>
    <message>
        <source>edges to the vertex taken</source>
        <translation>рёбра к взятой вершине</translation>
    </message>
    <message>
        <source>neighbours shut out</source>
        <translation>исключённые соседи</translation>
    </message>
    <message>
        <source>minimal support found</source>
        <translation>найденная минимальная опора</translation>
    </message>
    <message>
        <source>vertices you clicked</source>
        <translation>выбранные вами вершины</translation>
    </message>
    <message>
        <source>the matching</source>
        <translation>паросочетание</translation>
    </message>
    <message>
        <source>matched vertices</source>
        <translation>насыщенные вершины</translation>
    </message>
    <message>
        <source>pairs taken / path flipped</source>
        <translation>взятые пары / перестроенная цепь</translation>
    </message>
    <message>
        <source>their vertices</source>
        <translation>их вершины</translation>
    </message>
    <message>
        <source>labelled vertices</source>
        <translation>помеченные вершины</translation>
    </message>
    <message>
        <source>cover as large as matching</source>
        <translation>опора размера паросочетания</translation>
    </message>
    <message>
        <source>label level</source>
        <translation>уровень пометки</translation>
    </message>
    <message>
        <source>your path so far</source>
        <translation>ваша цепь пока</translation>
    </message>
    <message>
        <source>joints found so far</source>
        <translation>найденные точки сочленения</translation>
    </message>
    <message>
        <source>edges removed with it</source>
        <translation>рёбра, удалённые с ней</translation>
    </message>
    <message>
        <source>vertex removed</source>
        <translation>удалённая вершина</translation>
    </message>
    <message>
        <source>component number</source>
        <translation>номер компоненты</translation>
    </message>
    <message>
        <source>edges the labels came along</source>
        <translation>рёбра, по которым пришли пометки</translation>
    </message>
    <message>
        <source>edges joining the matching</source>
        <translation>рёбра, входящие в паросочетание</translation>
    </message>
    <message>
        <source>edges leaving the matching</source>
        <translation>рёбра, выходящие из паросочетания</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Обозначения</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
</context>
<context>
    <name>StepsForm</name>
    <message>
        <source>Practice session (*.json)</source>
        <translation>Сеанс практики (*.json)</translation>
    </message>
    <message>
        <source>Your name, as your teacher knows you (asked only this once):</source>
        <translation>Ваше имя, как его знает преподаватель (спрашивается только один раз):</translation>
    </message>
    <message>
        <source>%1 s a step</source>
        <translation>%1 с на шаг</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>Go through the method&apos;s steps and see what each one does</source>
        <translation>Пройти по шагам метода и посмотреть, что делает каждый из них</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Сначала спрашивать меня</translation>
    </message>
    <message>
        <source>Say what each step will be before it is shown; the score counts the predictions</source>
        <translation>Назвать каждый шаг до того, как он будет показан; счёт ведётся по предсказаниям</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Пр&amp;актика</translation>
    </message>
    <message>
        <source>Make each step yourself: every move is checked and explained</source>
        <translation>Делать каждый шаг самостоятельно: каждый ход проверяется и объясняется</translation>
    </message>
    <message>
        <source>Whole supports at a time</source>
        <translation>Опоры целиком</translation>
    </message>
    <message>
        <source>Pick each minimal support&apos;s vertices instead of deciding each vertex</source>
        <translation>Указывать сразу все вершины каждой минимальной опоры, а не решать о каждой вершине</translation>
    </message>
    <message>
        <source>Edge weights</source>
        <translation>Веса рёбер</translation>
    </message>
    <message>
        <source>Write each edge&apos;s weight on the picture</source>
        <translation>Подписать на рисунке вес каждого ребра</translation>
    </message>
    <message>
        <source>Step picture</source>
        <translation>Рисунок шага</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Обозначения</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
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
        <translation>Вперёд</translation>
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
        <source>The time each step is shown while playing</source>
        <translation>Сколько времени показывается каждый шаг при воспроизведении</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Скорость показа</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Взять</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Не брать</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Hand in the vertices clicked</source>
        <translation>Сдать отмеченные вершины</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Forget the vertices clicked</source>
        <translation>Снять отметку со всех вершин</translation>
    </message>
    <message>
        <source>None left</source>
        <translation>Больше нет</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Take the step for me (it counts as shown)</source>
        <translation>Сделать шаг за меня (он засчитывается как показанный)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Take the last step back; its score stays</source>
        <translation>Отменить последний шаг; счёт за него сохраняется</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Back to the start; the score stays</source>
        <translation>Вернуться к началу; счёт сохраняется</translation>
    </message>
    <message>
        <source>&amp;Move:</source>
        <translation>&amp;Ход:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Type the move as a move file writes it, then press Enter</source>
        <translation>Введите ход так, как он записывается в файле ходов, и нажмите Enter</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Сохранить сеанс...</translation>
    </message>
    <message>
        <source>Save this practice with its moves and score for your teacher</source>
        <translation>Сохранить эту практику с ходами и счётом для преподавателя</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Открыть сеанс...</translation>
    </message>
    <message>
        <source>Look at a saved practice session again</source>
        <translation>Снова посмотреть сохранённый сеанс практики</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Почему?</translation>
    </message>
    <message>
        <source>The practice has moves that were not saved.
Save the session?</source>
        <translation>В практике есть несохранённые ходы.
Сохранить сеанс?</translation>
    </message>
    <message>
        <source>No steps</source>
        <translation>Шагов нет</translation>
    </message>
    <message>
        <source>Step %1 of %2 (the search goes on past the last step shown)</source>
        <translation>Шаг %1 из %2 (перебор продолжается и после последнего показанного шага)</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>A worked example: every step is shown with its reason in the list.</source>
        <translation>Разобранный пример: в списке показан каждый шаг вместе с обоснованием.</translation>
    </message>
    <message>
        <source>A worked example: the first step is shown with its reason in the list; make the rest, and say why after each right move.</source>
        <translation>Разобранный пример: в списке показан первый шаг вместе с обоснованием; сделайте остальные и после каждого верного хода объясните почему.</translation>
    </message>
    <message numerus="yes">
        <source>A worked example: the first %n steps are shown with their reasons in the list; make the rest, and say why after each right move.</source>
        <translation>
            <numerusform>Разобранный пример: в списке показан первый %n шаг вместе с обоснованием; сделайте остальные и после каждого верного хода объясните почему.</numerusform>
            <numerusform>Разобранный пример: в списке показаны первые %n шага вместе с обоснованиями; сделайте остальные и после каждого верного хода объясните почему.</numerusform>
            <numerusform>Разобранный пример: в списке показаны первые %n шагов вместе с обоснованиями; сделайте остальные и после каждого верного хода объясните почему.</numerusform>
        </translation>
    </message>
    <message>
        <source>This saved session is only shown: Practice on the project to make moves.</source>
        <translation>Сохранённый сеанс открыт только для просмотра. Чтобы делать ходы, выберите Практику в проекте.</translation>
    </message>
    <message>
        <source>Predictions are not saved: choose Practice to save a session.</source>
        <translation>Предсказания не сохраняются. Чтобы сохранить сеанс, выберите Практику.</translation>
    </message>
    <message>
        <source>There is no practice to save: choose Practice and make a move first.</source>
        <translation>Сохранять нечего. Сначала выберите Практику и сделайте ход.</translation>
    </message>
    <message>
        <source>Save session</source>
        <translation>Сохранить сеанс</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Открыть сеанс</translation>
    </message>
    <message>
        <source>The session names no graph: it was not saved by the Steps window</source>
        <translation>В сеансе не указан граф: он сохранён не окном «Шаги»</translation>
    </message>
    <message>
        <source>Steps - saved session of %1, %2</source>
        <translation>Шаги — сохранённый сеанс: %1, %2</translation>
    </message>
    <message>
        <source>Moves of the session</source>
        <translation>Ходы сеанса</translation>
    </message>
</context>
<context>
    <name>StrandedVertex</name>
    <message>
        <source>it would have no chosen neighbour, and none of its neighbours can still be taken</source>
        <translation>у неё не было бы выбранного соседа, а ни одного из её соседей уже нельзя взять</translation>
    </message>
    <message>
        <source>vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can still be taken</source>
        <translation>вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя взять</translation>
    </message>
    <message>
        <source>vertex %2 would have to be taken, the last neighbour left for vertex %3, and then vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can still be taken</source>
        <translation>пришлось бы взять вершину %2, последнего оставшегося соседа вершины %3, и тогда вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя взять</translation>
    </message>
    <message>
        <source>vertices %2 would have to be taken in turn, each the last neighbour left for a vertex without a chosen one, and then vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can still be taken</source>
        <translation>пришлось бы по очереди взять вершины %2, каждую как последнего оставшегося соседа вершины без выбранного соседа, и тогда вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя взять</translation>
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
    <message>
        <source>%1 goes with the CSV table, not with --json</source>
        <translation>%1 относится к таблице CSV, а не к --json</translation>
    </message>
    <message>
        <source>%1: the same document as %2; counted once.</source>
        <translation>%1: тот же документ, что и %2; учтён один раз.</translation>
    </message>
    <message>
        <source>--html does not go with %1</source>
        <translation>--html не сочетается с %1</translation>
    </message>
    <message>
        <source>--by takes task, pattern or mastery, not &apos;%1&apos;</source>
        <translation>--by принимает task, pattern или mastery, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>usage: korvane-cli --summarize FILE...|DIR [--json | --html FILE|-] [--by task|pattern|mastery] [--verify] [--bom]; see korvane-cli --help</source>
        <translation>вызов: korvane-cli --summarize FILE...|DIR [--json | --html FILE|-] [--by task|pattern|mastery] [--verify] [--bom]; подробнее: korvane-cli --help</translation>
    </message>
</context>
<context>
    <name>SummaryHtml</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of a student&apos;s exercises: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the class summary&apos;s HTML page.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>%1, %2; the class&apos;s mean score is %3.</source>
        <translation>%1, %2; средний балл группы — %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n student|%n students</source>
        <translation>
            <numerusform>%n студент</numerusform>
            <numerusform>%n студента</numerusform>
            <numerusform>%n студентов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document read|%n documents read</source>
        <translation>
            <numerusform>прочитан %n документ</numerusform>
            <numerusform>прочитано %n документа</numerusform>
            <numerusform>прочитано %n документов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file could not be read.|%n files could not be read.</source>
        <translation>
            <numerusform>Не удалось прочитать %n файл.</numerusform>
            <numerusform>Не удалось прочитать %n файла.</numerusform>
            <numerusform>Не удалось прочитать %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>Practice, supports</source>
        <translation>Практика, опоры</translation>
    </message>
    <message>
        <source>Checked answer</source>
        <translation>Проверенный ответ</translation>
    </message>
    <message>
        <source>Students per misconception</source>
        <translation>Студенты по заблуждениям</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Kind of move</source>
        <translation>Вид хода</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Студенты</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Wrong moves</source>
        <translation>Неверные ходы</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Сводка по группе</translation>
    </message>
    <message>
        <source>Mean score per task and kind</source>
        <translation>Средний балл по задачам и видам работы</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>Mean score</source>
        <translation>Средний балл</translation>
    </message>
    <message>
        <source>No attempt follows a misconception.</source>
        <translation>Ни одна попытка не следует заблуждению.</translation>
    </message>
    <message>
        <source>Misconception</source>
        <translation>Заблуждение</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>The commonest faults in checked answers</source>
        <translation>Самые частые ошибки в проверенных ответах</translation>
    </message>
    <message>
        <source>No checked answer has a fault.</source>
        <translation>Ни в одном проверенном ответе нет ошибок.</translation>
    </message>
    <message>
        <source>The commonest wrong moves in practice</source>
        <translation>Самые частые неверные ходы в практике</translation>
    </message>
    <message>
        <source>No practice walk has a wrong move.</source>
        <translation>Ни в одном прохождении практики нет неверных ходов.</translation>
    </message>
    <message>
        <source>Right first time: the exercises whose best walk was finished with every step right at the first move (a checked answer: right).</source>
        <translation>С первого раза: упражнения, лучшее прохождение которых завершено и в котором каждый шаг сделан верно с первого хода (проверенный ответ: верный).</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Лучший балл</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Right first time</source>
        <translation>С первого раза</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Every exercise</source>
        <translation>Все упражнения</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Балл</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Непрочитанные файлы</translation>
    </message>
    <message>
        <source>Mastery per task</source>
        <translation>Освоение по задачам</translation>
    </message>
    <message>
        <source>A task is mastered after two practice walks in a row right first time at every step, on exercises that between them have every property of the task; a mastered task comes back for review after 1, 3, then 7 days.</source>
        <translation>Задача освоена после двух прохождений практики подряд, верных с первого раза на каждом шаге, на упражнениях, в которых вместе есть все свойства задачи; освоенная задача возвращается на повторение через 1, 3, затем 7 дней.</translation>
    </message>
    <message>
        <source>mastered; review on %1</source>
        <translation>освоена; повторение %1</translation>
    </message>
    <message numerus="yes">
        <source>practising: %n walk|practising: %n walks</source>
        <translation>
            <numerusform>в практике: %n прохождение</numerusform>
            <numerusform>в практике: %n прохождения</numerusform>
            <numerusform>в практике: %n прохождений</numerusform>
        </translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не начата</translation>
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
    <name>TaskTutor</name>
    <message>
        <source>The tree&apos;s edges as i-j (several to a line, or i j one to a line), or its weight matrix of n rows; # starts a comment.</source>
        <translation>Рёбра остова в виде i-j (по нескольку в строке или по одному в строке как i j) или его матрица весов из n строк; # начинает комментарий.</translation>
    </message>
    <message>
        <source>a move names an edge, such as 2-5, or none</source>
        <translation>ход называет ребро, например 2-5, или «нет»</translation>
    </message>
    <message>
        <source>Every minimal support, one per line, e.g. 1 3 4 ({} is the empty one): the answer is the whole list. Check one support checks a single one.</source>
        <translation>Все минимальные опоры, по одной в строке, например 1 3 4 ({} — пустая опора): ответ — весь список. «Проверить одну опору» проверяет одну опору.</translation>
    </message>
    <message>
        <source>a move names a vertex and leave or take, such as 4 take, or a support, such as {1, 3}, or none</source>
        <translation>ход называет вершину и «взять» или «не брать», например 4 взять, или опору, например {1, 3}, или «нет»</translation>
    </message>
    <message>
        <source>The matched pairs as i-j, a first-part vertex and a second-part vertex numbered on from the first part, as in the report; # starts a comment.</source>
        <translation>Пары паросочетания в виде i-j: вершина первой доли и вершина второй доли, пронумерованная вслед за первой долей, как в отчёте; # начинает комментарий.</translation>
    </message>
    <message>
        <source>a move names the vertices of a path, such as 2 5 1 6, or none</source>
        <translation>ход называет вершины цепи, например 2 5 1 6, или «нет»</translation>
    </message>
    <message>
        <source>The joints as a list of vertices, e.g. 2 5; leave it empty for a graph without joints.</source>
        <translation>Точки сочленения списком вершин, например 2 5; для графа без точек сочленения оставьте ответ пустым.</translation>
    </message>
    <message>
        <source>a move names a vertex and joint or not, such as 3 joint</source>
        <translation>ход называет вершину и «точка» или «не точка», например 3 точка</translation>
    </message>
</context>
<context>
    <name>ThirdTaskSteps</name>
    <message>
        <source>Greedy pass: each first-part vertex in turn takes its lowest free neighbour.</source>
        <translation>Жадный проход: каждая вершина первой доли по очереди берёт в пару свободную соседнюю вершину с наименьшим номером.</translation>
    </message>
    <message>
        <source>Label 1 every first-part vertex that is still free.</source>
        <translation>Поставить пометку 1 каждой ещё свободной вершине первой доли.</translation>
    </message>
    <message>
        <source>From the vertices of level k, label k + 1 the unlabelled vertices reached along an unmatched edge from the first part or a matched edge from the second part; a free second-part vertex reaches the sink.</source>
        <translation>Из вершин уровня k поставить пометку k + 1 непомеченным вершинам, в которые ведёт ребро вне паросочетания из первой доли или ребро паросочетания из второй доли; из свободной вершины второй доли пометка доходит до стока.</translation>
    </message>
    <message>
        <source>If the sink is labelled, walk back from it through the lowest vertex of each level: an augmenting path.</source>
        <translation>Если сток помечен, пройти от него назад через вершину с наименьшим номером на каждом уровне: это увеличивающая цепь.</translation>
    </message>
    <message>
        <source>Flip the path: its unmatched edges join the matching and its matched edges leave it; go back to line 2.</source>
        <translation>Перестроить паросочетание вдоль цепи: её рёбра вне паросочетания входят в него, а её рёбра паросочетания выходят из него; вернуться к строке 2.</translation>
    </message>
    <message>
        <source>If the sink is not labelled, the matching is largest: the unlabelled first-part vertices and the labelled second-part vertices cover every edge and are as many as the matching&apos;s edges.</source>
        <translation>Если сток не помечен, паросочетание наибольшее. Непомеченные вершины первой доли и помеченные вершины второй доли покрывают все рёбра, то есть образуют опору, и их столько же, сколько рёбер в паросочетании.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>The graph has no vertex, so the matching is empty.</source>
        <translation>В графе нет вершин, поэтому паросочетание пусто.</translation>
    </message>
    <message>
        <source>Greedy pass: no first-part vertex has a free neighbour, so the matching starts empty.</source>
        <translation>Жадный проход: ни у одной вершины первой доли нет свободной соседней вершины, поэтому паросочетание вначале пусто.</translation>
    </message>
    <message numerus="yes">
        <source>Greedy pass: each first-part vertex takes its lowest free neighbour, giving %n pair: %1.|Greedy pass: each first-part vertex takes its lowest free neighbour, giving %n pairs: %1.</source>
        <translation>
            <numerusform>Жадный проход: каждая вершина первой доли берёт в пару свободную соседнюю вершину с наименьшим номером; получена %n пара: %1.</numerusform>
            <numerusform>Жадный проход: каждая вершина первой доли берёт в пару свободную соседнюю вершину с наименьшим номером; получены %n пары: %1.</numerusform>
            <numerusform>Жадный проход: каждая вершина первой доли берёт в пару свободную соседнюю вершину с наименьшим номером; получено %n пар: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Iteration %1: the labels do not reach the sink and the graph has no edge, so the empty matching is largest.</source>
        <translation>Итерация %1: пометки не доходят до стока, а в графе нет рёбер, поэтому пустое паросочетание наибольшее.</translation>
    </message>
    <message numerus="yes">
        <source>Iteration %1: the labels do not reach the sink, so the matching of %n edge is largest: the unlabelled first-part and labelled second-part vertices %2 cover every edge and are as many.|Iteration %1: the labels do not reach the sink, so the matching of %n edges is largest: the unlabelled first-part and labelled second-part vertices %2 cover every edge and are as many.</source>
        <translation>
            <numerusform>Итерация %1: пометки не доходят до стока, поэтому паросочетание из %n ребра наибольшее. Непомеченные вершины первой доли и помеченные вершины второй доли %2 покрывают все рёбра, и их столько же.</numerusform>
            <numerusform>Итерация %1: пометки не доходят до стока, поэтому паросочетание из %n рёбер наибольшее. Непомеченные вершины первой доли и помеченные вершины второй доли %2 покрывают все рёбра, и их столько же.</numerusform>
            <numerusform>Итерация %1: пометки не доходят до стока, поэтому паросочетание из %n рёбер наибольшее. Непомеченные вершины первой доли и помеченные вершины второй доли %2 покрывают все рёбра, и их столько же.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Iteration %1: the labels reach the sink along the path %2; flipping it gives %n pair: %3.|Iteration %1: the labels reach the sink along the path %2; flipping it gives %n pairs: %3.</source>
        <translation>
            <numerusform>Итерация %1: пометки доходят до стока по цепи %2; после перестройки паросочетания вдоль неё получена %n пара: %3.</numerusform>
            <numerusform>Итерация %1: пометки доходят до стока по цепи %2; после перестройки паросочетания вдоль неё получены %n пары: %3.</numerusform>
            <numerusform>Итерация %1: пометки доходят до стока по цепи %2; после перестройки паросочетания вдоль неё получено %n пар: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (от вершины %2)</translation>
    </message>
    <message>
        <source>Iteration %1, level 1: no first-part vertex is free, so nothing is labelled.</source>
        <translation>Итерация %1, уровень 1: свободных вершин в первой доле нет, поэтому ничего не помечено.</translation>
    </message>
    <message>
        <source>Level %1: no new vertex can be labelled, so the labels do not reach the sink.</source>
        <translation>Уровень %1: новых пометок поставить нельзя, поэтому пометки не доходят до стока.</translation>
    </message>
    <message>
        <source>Level %1: unmatched edges from the first part label %2.</source>
        <translation>Уровень %1: по рёбрам вне паросочетания из первой доли помечены: %2.</translation>
    </message>
    <message>
        <source>Level %1: unmatched edges from the first part label %2; %3 is free, so the labels reach the sink.</source>
        <translation>Уровень %1: по рёбрам вне паросочетания из первой доли помечены: %2; вершина %3 свободна, поэтому пометки доходят до стока.</translation>
    </message>
    <message>
        <source>Level %1: matched edges back to the first part label %2.</source>
        <translation>Уровень %1: по рёбрам паросочетания обратно в первую долю помечены: %2.</translation>
    </message>
    <message>
        <source>Level %1: matched edges back to the first part label %2; then the free vertex %3 labels the sink.</source>
        <translation>Уровень %1: по рёбрам паросочетания обратно в первую долю помечены: %2; затем свободная вершина %3 помечает сток.</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершина</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Пометка</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Пара</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первая</translation>
    </message>
    <message>
        <source>second</source>
        <translation>вторая</translation>
    </message>
    <message>
        <source>Iteration %1, level 1: the free first-part vertex %2 is labelled 1.</source>
        <translation>Итерация %1, уровень 1: свободная вершина первой доли %2 получает пометку 1.</translation>
    </message>
    <message>
        <source>Iteration %1, level 1: the free first-part vertices %2 are labelled 1.</source>
        <translation>Итерация %1, уровень 1: свободные вершины первой доли %2 получают пометку 1.</translation>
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
    <message>
        <source>Don&apos;t save</source>
        <translation>Не сохранять</translation>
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
    <message>
        <source>Next exercise</source>
        <translation>Следующее упражнение</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Упражнение %1 из %2</translation>
    </message>
    <message>
        <source>Score: %1 of 100</source>
        <translation>Баллы: %1 из 100</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be drawn: %2</source>
        <translation>Упражнение %1 не удалось построить: %2</translation>
    </message>
    <message>
        <source>Create minimal skeleton tree of graph using the algorithm of Primus</source>
        <translation>Построить остов минимального веса методом Прима</translation>
    </message>
    <message>
        <source>Find all minimal supports of graph</source>
        <translation>Найти все минимальные опоры графа</translation>
    </message>
    <message>
        <source>Find biggest paircombination of graph using the algorithm of Ford&amp;Falcerson</source>
        <translation>Найти наибольшее паросочетание графа методом Форда — Фалкерсона</translation>
    </message>
    <message>
        <source>Find all joints of graph using the algorithm of Quorbel</source>
        <translation>Найти все точки сочленения графа</translation>
    </message>
    <message>
        <source>A unit holds 1 to %1 exercises</source>
        <translation>В модуле от 1 до %1 упражнений</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Упражнений</translation>
    </message>
    <message>
        <source>Save as SCORM unit...</source>
        <translation>Сохранить как модуль SCORM...</translation>
    </message>
    <message>
        <source>Opened from the disk, the page may not read its own files to put them in a unit: open it from a web server, or use korvane-cli --bank scorm12</source>
        <translation>Открытая с диска, страница не может прочитать свои файлы, чтобы сложить их в модуль: откройте её с веб-сервера или воспользуйтесь korvane-cli --bank scorm12</translation>
    </message>
    <message>
        <source>The page&apos;s file %1 could not be read: %2</source>
        <translation>Не удалось прочитать файл страницы %1: %2</translation>
    </message>
    <message>
        <source>Share...</source>
        <translation>Поделиться...</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Copy this link.</source>
        <translation>Скопируйте эту ссылку.</translation>
    </message>
    <message>
        <source>The link is copied.</source>
        <translation>Ссылка скопирована.</translation>
    </message>
    <message>
        <source>The link&apos;s view cannot be shown: %1</source>
        <translation>Вид из ссылки не удаётся показать: %1</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Arrow keys move from a vertex to its neighbours, Shift with an arrow chooses one of its edges, Enter picks.</source>
        <translation>Стрелки переходят от вершины к её соседям, Shift со стрелкой выбирает одно из её рёбер, Enter отмечает выбранное.</translation>
    </message>
    <message>
        <source>Edge %1</source>
        <translation>Ребро %1</translation>
    </message>
    <message>
        <source>Vertex %1, neighbours %2</source>
        <translation>Вершина %1, соседи %2</translation>
    </message>
    <message>
        <source>Vertex %1, no neighbours</source>
        <translation>Вершина %1, соседей нет</translation>
    </message>
    <message>
        <source>Save step picture (SVG)</source>
        <translation>Сохранить рисунок шага (SVG)</translation>
    </message>
    <message>
        <source>Save step picture (PNG)</source>
        <translation>Сохранить рисунок шага (PNG)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Save progress...</source>
        <translation>Сохранить прогресс...</translation>
    </message>
    <message>
        <source>Open progress...</source>
        <translation>Открыть прогресс...</translation>
    </message>
    <message>
        <source>Start the exercise</source>
        <translation>Начать упражнение</translation>
    </message>
    <message>
        <source>Kept in your progress. Next: %1</source>
        <translation>Сохранено в вашем прогрессе. Далее: %1</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Сохранить сеанс...</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Открыть сеанс...</translation>
    </message>
    <message>
        <source>Graph editor</source>
        <translation>Редактор графа</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>A graph file&apos;s numbers, or an edge list: the vertex count, then one edge a line (1-2 5)</source>
        <translation>Числа файла графа или список рёбер: число вершин, затем по ребру в строке (1-2 5)</translation>
    </message>
    <message>
        <source>Seed: %1; it exercises: %2</source>
        <translation>Зерно: %1; граф проверяет: %2</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Save project...</source>
        <translation>Сохранить проект...</translation>
    </message>
    <message>
        <source>Save image (BMP)</source>
        <translation>Сохранить рисунок (BMP)</translation>
    </message>
    <message>
        <source>Save image (TikZ)</source>
        <translation>Сохранить рисунок (TikZ)</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Копировать отчёт</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>The report is copied.</source>
        <translation>Отчёт скопирован.</translation>
    </message>
    <message>
        <source>The picture is copied.</source>
        <translation>Рисунок скопирован.</translation>
    </message>
    <message>
        <source>Copy this report.</source>
        <translation>Скопируйте этот отчёт.</translation>
    </message>
    <message>
        <source>Copy this picture.</source>
        <translation>Скопируйте этот рисунок.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>WebPractice</name>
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
<context>
    <name>WhyQuestion</name>
    <message>
        <source>Why does no edge come next?</source>
        <translation>Почему дальше не добавляется ни одно ребро?</translation>
    </message>
    <message>
        <source>No edge has one end in the tree and the other outside it.</source>
        <translation>Нет ребра, у которого один конец в остове, а другой вне его.</translation>
    </message>
    <message>
        <source>Every edge of the graph is in the tree or would close a cycle.</source>
        <translation>Каждое ребро графа либо уже в остове, либо замкнуло бы цикл.</translation>
    </message>
    <message>
        <source>No edge leaves the vertex added last.</source>
        <translation>Из последней добавленной вершины не выходит ни одно ребро.</translation>
    </message>
    <message>
        <source>Why is %1 the edge added next?</source>
        <translation>Почему следующим добавляется ребро %1?</translation>
    </message>
    <message>
        <source>It is the lightest edge with one end in the tree and the other outside it, the first in row order on a tie.</source>
        <translation>Это самое лёгкое ребро, у которого один конец в остове, а другой вне его; при равенстве весов — первое по порядку строк.</translation>
    </message>
    <message>
        <source>It is the lightest edge of the whole graph that is not in the tree yet.</source>
        <translation>Это самое лёгкое ребро всего графа из тех, что ещё не в остове.</translation>
    </message>
    <message>
        <source>It is the lightest edge at vertex %1, the vertex added last.</source>
        <translation>Это самое лёгкое ребро при вершине %1, добавленной последней.</translation>
    </message>
    <message>
        <source>It is the first of the lightest crossing edges in column order.</source>
        <translation>Это первое по порядку столбцов из самых лёгких рёбер, выходящих из остова.</translation>
    </message>
    <message>
        <source>Why must vertex %1 be taken?</source>
        <translation>Почему вершину %1 нужно взять?</translation>
    </message>
    <message>
        <source>With it left out, %1</source>
        <translation>Если её не брать, %1</translation>
    </message>
    <message>
        <source>Taking it makes the support smaller.</source>
        <translation>Если её взять, опора станет меньше.</translation>
    </message>
    <message>
        <source>Taking it finds a support sooner, and one support answers the task.</source>
        <translation>Если её взять, опора найдётся быстрее, а для ответа достаточно одной опоры.</translation>
    </message>
    <message>
        <source>Why is no minimal support left?</source>
        <translation>Почему минимальных опор больше нет?</translation>
    </message>
    <message>
        <source>Every minimal support is in the list already.</source>
        <translation>Все минимальные опоры уже в списке.</translation>
    </message>
    <message>
        <source>One support answers the task.</source>
        <translation>Для ответа достаточно одной опоры.</translation>
    </message>
    <message>
        <source>No smaller support is left.</source>
        <translation>Опор меньшего размера не осталось.</translation>
    </message>
    <message>
        <source>Why is %1 the next minimal support?</source>
        <translation>Почему %1 — следующая минимальная опора?</translation>
    </message>
    <message>
        <source>No vertex can be dropped from it without leaving an edge uncovered, and it comes next in the report&apos;s list.</source>
        <translation>Из неё нельзя убрать ни одной вершины, не оставив ребро непокрытым, и в списке отчёта она следующая.</translation>
    </message>
    <message>
        <source>It is one of the smallest supports.</source>
        <translation>Это одна из наименьших опор.</translation>
    </message>
    <message>
        <source>It holds vertex %1, of the highest degree.</source>
        <translation>Она содержит вершину %1 наибольшей степени.</translation>
    </message>
    <message>
        <source>It holds a vertex of the highest degree.</source>
        <translation>Она содержит вершину наибольшей степени.</translation>
    </message>
    <message>
        <source>Why is no augmenting path left?</source>
        <translation>Почему увеличивающих цепей больше нет?</translation>
    </message>
    <message>
        <source>The labels from the free first-part vertices reach no free second-part vertex.</source>
        <translation>Пометки, расставленные от свободных вершин первой доли, не доходят ни до одной свободной вершины второй доли.</translation>
    </message>
    <message>
        <source>No edge joins two free vertices.</source>
        <translation>Ни одно ребро не соединяет две свободные вершины.</translation>
    </message>
    <message>
        <source>No path of any edges joins two free vertices.</source>
        <translation>Никакая цепь из каких угодно рёбер не соединяет две свободные вершины.</translation>
    </message>
    <message>
        <source>Why is %1 an augmenting path?</source>
        <translation>Почему %1 — увеличивающая цепь?</translation>
    </message>
    <message>
        <source>It runs from a free first-part vertex to a free second-part vertex, back to the first part only along matched edges.</source>
        <translation>Она идёт от свободной вершины первой доли к свободной вершине второй доли, а обратно в первую долю — только по рёбрам паросочетания.</translation>
    </message>
    <message>
        <source>It joins two free vertices, along whichever edges.</source>
        <translation>Она соединяет две свободные вершины, по каким угодно рёбрам.</translation>
    </message>
    <message>
        <source>Its edges can all be added to the matching.</source>
        <translation>Все её рёбра можно добавить в паросочетание.</translation>
    </message>
    <message>
        <source>Why is vertex %1 a joint?</source>
        <translation>Почему вершина %1 — точка сочленения?</translation>
    </message>
    <message>
        <source>Why is vertex %1 not a joint?</source>
        <translation>Почему вершина %1 не является точкой сочленения?</translation>
    </message>
    <message>
        <source>It has degree 2 or more.</source>
        <translation>Её степень не меньше 2.</translation>
    </message>
    <message>
        <source>It has degree below 2.</source>
        <translation>Её степень меньше 2.</translation>
    </message>
    <message>
        <source>A leaf hangs from it.</source>
        <translation>К ней примыкает висячая вершина.</translation>
    </message>
    <message>
        <source>No leaf hangs from it.</source>
        <translation>К ней не примыкает ни одна висячая вершина.</translation>
    </message>
    <message>
        <source>Without it the graph is in more than one piece.</source>
        <translation>Без неё граф несвязен.</translation>
    </message>
    <message>
        <source>Without it the graph is in one piece.</source>
        <translation>Без неё граф связен.</translation>
    </message>
    <message>
        <source>Without it the graph has more components than the whole graph&apos;s %1.</source>
        <translation>Без неё у графа больше компонент связности, чем у всего графа (%1).</translation>
    </message>
    <message>
        <source>Without it the graph has no more components than the whole graph&apos;s %1.</source>
        <translation>Без неё у графа не больше компонент связности, чем у всего графа (%1).</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Верно: %1</translation>
    </message>
    <message>
        <source>Choose one of the three reasons.</source>
        <translation>Выберите одну из трёх причин.</translation>
    </message>
    <message>
        <source>Not quite: that is %1. The reason is: %2</source>
        <translation>Не совсем: так было бы, если действовать %1. Верная причина: %2</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>The package would be too large</source>
        <translation>Пакет получился бы слишком большим</translation>
    </message>
</context>
</TS>
