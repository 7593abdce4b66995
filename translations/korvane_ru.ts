<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <source>Vertex %1 has a loop and no edge to a vertex outside the support on line %3 %2; a minimal support, as the task lists them, is what the vertices outside a maximal independent set leave, so each of its vertices has an edge to one outside it.</source>
        <translation>У вершины %1 есть петля и нет ребра к вершине вне опоры %2 в строке %3; минимальная опора, как их перечисляет задача, — это вершины вне некоторого максимального независимого множества, поэтому каждая её вершина соединена ребром с вершиной вне опоры.</translation>
    </message>
    <message>
        <source>Vertices %1 have a loop and no edge to a vertex outside the support on line %3 %2; a minimal support, as the task lists them, is what the vertices outside a maximal independent set leave, so each of its vertices has an edge to one outside it.</source>
        <translation>У вершин %1 есть петли и нет рёбер к вершинам вне опоры %2 в строке %3; минимальная опора, как их перечисляет задача, — это вершины вне некоторого максимального независимого множества, поэтому каждая её вершина соединена ребром с вершиной вне опоры.</translation>
    </message>
    <message>
        <source>Vertex %1 has a loop and no edge to a vertex outside the support %2; a minimal support, as the task lists them, is what the vertices outside a maximal independent set leave, so each of its vertices has an edge to one outside it.</source>
        <translation>У вершины %1 есть петля и нет ребра к вершине вне опоры %2; минимальная опора, как их перечисляет задача, — это вершины вне некоторого максимального независимого множества, поэтому каждая её вершина соединена ребром с вершиной вне опоры.</translation>
    </message>
    <message>
        <source>Vertices %1 have a loop and no edge to a vertex outside the support %2; a minimal support, as the task lists them, is what the vertices outside a maximal independent set leave, so each of its vertices has an edge to one outside it.</source>
        <translation>У вершин %1 есть петли и нет рёбер к вершинам вне опоры %2; минимальная опора, как их перечисляет задача, — это вершины вне некоторого максимального независимого множества, поэтому каждая её вершина соединена ребром с вершиной вне опоры.</translation>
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
        <source>The support %1 is listed %2 time, on lines %3.|The support %1 is listed %2 times, on lines %3.</source>
        <translation>
            <numerusform>Опора %1 указана %2 раз, в строках %3.</numerusform>
            <numerusform>Опора %1 указана %2 раза, в строках %3.</numerusform>
            <numerusform>Опора %1 указана %2 раз, в строках %3.</numerusform>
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
            <numerusform>Не хватает 1 из %n минимальной опоры: %1.</numerusform>
            <numerusform>Не хватает 1 из %n минимальных опор: %1.</numerusform>
            <numerusform>Не хватает 1 из %n минимальных опор: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n minimal support are missing: %2.|%1 of the %n minimal supports are missing: %2.</source>
        <translation>
            <numerusform>Не хватает %1 из %n минимальной опоры: %2.</numerusform>
            <numerusform>Не хватает %1 из %n минимальных опор: %2.</numerusform>
            <numerusform>Не хватает %1 из %n минимальных опор: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n minimal support are missing; the first in the report&apos;s order are %2.|%1 of the %n minimal supports are missing; the first in the report&apos;s order are %2.</source>
        <translation>
            <numerusform>Не хватает %1 из %n минимальной опоры; первые из них в порядке отчёта — %2.</numerusform>
            <numerusform>Не хватает %1 из %n минимальных опор; первые из них в порядке отчёта — %2.</numerusform>
            <numerusform>Не хватает %1 из %n минимальных опор; первые из них в порядке отчёта — %2.</numerusform>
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
            <numerusform>Есть паросочетание больше: цепь %1 соединяет две свободные вершины, %2 и %3, рёбрами, которые поочерёдно не входят и входят в паросочетание; если поменять их ролями, получится %n пара вместо %4 (в наибольшем паросочетании %5).</numerusform>
            <numerusform>Есть паросочетание больше: цепь %1 соединяет две свободные вершины, %2 и %3, рёбрами, которые поочерёдно не входят и входят в паросочетание; если поменять их ролями, получится %n пары вместо %4 (в наибольшем паросочетании %5).</numerusform>
            <numerusform>Есть паросочетание больше: цепь %1 соединяет две свободные вершины, %2 и %3, рёбрами, которые поочерёдно не входят и входят в паросочетание; если поменять их ролями, получится %n пар вместо %4 (в наибольшем паросочетании %5).</numerusform>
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
            <numerusform>Вершина %1 — не точка сочленения: без неё в графе %n компонента связности, а с ней %2; точка сочленения — это вершина, удаление которой увеличивает их число.</numerusform>
            <numerusform>Вершина %1 — не точка сочленения: без неё в графе %n компоненты связности, а с ней %2; точка сочленения — это вершина, удаление которой увеличивает их число.</numerusform>
            <numerusform>Вершина %1 — не точка сочленения: без неё в графе %n компонент связности, а с ней %2; точка сочленения — это вершина, удаление которой увеличивает их число.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vertex %1 is a joint and is not listed: removing it splits its component into %2.</source>
        <translation>Вершина %1 — точка сочленения, а в ответе её нет: её удаление разбивает её компоненту связности на %2.</translation>
    </message>
    <message>
        <source>The graph has no joint: removing any one vertex leaves no more components than before.</source>
        <translation>В графе нет точек сочленения: после удаления любой одной вершины компонент связности не становится больше.</translation>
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
        <translation>Вне компоненты вершины 1</translation>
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
        <translation>Не хватает опор</translation>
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
        <translation>За %2 попыток с начальным числом %3 не выпал граф со свойствами %1; попробуйте другое начальное число, размер или плотность.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>Misconceptions</name>
    <message>
        <source>Kruskal&apos;s order: the lightest edge of the whole graph, not the lightest one leaving the tree</source>
        <translation>порядок Краскала: самое лёгкое ребро всего графа, а не самое лёгкое из рёбер, выходящих из остова</translation>
    </message>
    <message>
        <source>the last added vertex&apos;s lightest edge: the tree grows along the lightest edge leaving any of its vertices, not only the newest one</source>
        <translation>самое лёгкое ребро последней добавленной вершины: остов растёт по самому лёгкому ребру, выходящему из любой его вершины, а не только из самой новой</translation>
    </message>
    <message>
        <source>the column order for ties: of the lightest crossing edges this course takes the first in row order, not in column order</source>
        <translation>порядок по столбцам при равных весах: из самых лёгких рёбер, выходящих из остова, в этом курсе берётся первое по строкам, а не по столбцам</translation>
    </message>
    <message>
        <source>the smallest supports only: every support that no vertex can be dropped from is minimal, whatever its size</source>
        <translation>только наименьшие опоры: минимальна всякая опора, из которой нельзя убрать ни одной вершины, каков бы ни был её размер</translation>
    </message>
    <message>
        <source>one support and no more: the task asks for every minimal support</source>
        <translation>одна опора, и не больше: задача требует все минимальные опоры</translation>
    </message>
    <message>
        <source>the rule &quot;a support must contain a vertex of the highest degree&quot;: a minimal support without one counts too</source>
        <translation>правило «опора должна содержать вершину наибольшей степени»: минимальная опора без такой вершины тоже считается</translation>
    </message>
    <message>
        <source>paths that do not alternate: from the second part back to the first an augmenting path goes only along matched edges</source>
        <translation>нечередующиеся цепи: из второй доли обратно в первую увеличивающая цепь идёт только по рёбрам паросочетания</translation>
    </message>
    <message>
        <source>a matching never flipped: after an augmenting path the matched edges along it leave the matching and the others join it</source>
        <translation>паросочетание, которое не перестраивается: когда найдена увеличивающая цепь, её рёбра из паросочетания покидают его, а остальные её рёбра в него входят</translation>
    </message>
    <message>
        <source>the belief that a maximal matching is largest: no edge can be added to it, but an augmenting path can still make it larger</source>
        <translation>убеждение, что максимальное (по включению) паросочетание — наибольшее: к нему нельзя добавить ни одного ребра, но увеличивающая цепь ещё может его увеличить</translation>
    </message>
    <message>
        <source>the rule &quot;degree 2 or more means a joint&quot;: a vertex is a joint only when removing it leaves more components</source>
        <translation>правило «степень 2 или больше — значит точка сочленения»: вершина — точка сочленения, только если после её удаления компонент связности становится больше</translation>
    </message>
    <message>
        <source>the rule &quot;a leaf&apos;s neighbour is a joint&quot;, and only it: any vertex whose removal leaves more components is a joint, with a leaf beside it or not</source>
        <translation>правило «точка сочленения — сосед висячей вершины, и только он»: точка сочленения — всякая вершина, после удаления которой компонент связности становится больше, есть рядом висячая вершина или нет</translation>
    </message>
    <message>
        <source>components counted in the whole graph: a vertex is a joint when removing it leaves more components than the graph had, not whenever the graph without it falls apart</source>
        <translation>компоненты, подсчитанные во всём графе: вершина — точка сочленения, когда после её удаления компонент связности больше, чем было в графе, а не всякий раз, когда граф без неё распадается</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Your move %1 follows %2.</source>
        <translation>В вашем ходе %1 видна закономерность — %2.</translation>
    </message>
    <message>
        <source>Your moves %1 follow %2.</source>
        <translation>В ваших ходах %1 видна закономерность — %2.</translation>
    </message>
    <message>
        <source>Your move on line %1 follows %2.</source>
        <translation>В вашем ходе в строке %1 видна закономерность — %2.</translation>
    </message>
    <message>
        <source>Your moves on lines %1 follow %2.</source>
        <translation>В ваших ходах в строках %1 видна закономерность — %2.</translation>
    </message>
    <message>
        <source>Your answer follows %2.</source>
        <translation>В вашем ответе видна закономерность — %2.</translation>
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
        <translation>Нет рёбер</translation>
    </message>
    <message>
        <source>Click the edge, or its two ends one after the other.</source>
        <translation>Щёлкните по ребру или по очереди по двум его концам.</translation>
    </message>
    <message>
        <source>Type a move, such as 2-5, or none, then press Enter.</source>
        <translation>Введите ход, например 2-5 или none, и нажмите Enter.</translation>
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
        <translation>Введите ход, например 4 leave или 4 take, и нажмите Enter.</translation>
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
        <translation>Сброс</translation>
    </message>
    <message>
        <source>No support left</source>
        <translation>Нет опор</translation>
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
        <translation>Введите ход, например {1, 3} или none, и нажмите Enter.</translation>
    </message>
    <message>
        <source>Nothing is picked: click the vertices of the next minimal support, then Done.</source>
        <translation>Ничего не выбрано: щёлкните по вершинам следующей минимальной опоры, затем нажмите «Готово».</translation>
    </message>
    <message>
        <source>No path left</source>
        <translation>Нет цепей</translation>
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
        <translation>Введите ход, например 2 5 1 6 или none, и нажмите Enter.</translation>
    </message>
    <message>
        <source>Click the vertices of an augmenting path first, from a free first-part vertex to a free second-part vertex; or press No path left.</source>
        <translation>Сначала щёлкните по вершинам увеличивающей цепи, от свободной вершины первой доли до свободной вершины второй доли, или нажмите «Нет цепей».</translation>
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
        <translation>Введите ход, например 3 joint или 3 not, и нажмите Enter.</translation>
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
        <translation>Все шаги сделаны: чтобы поупражняться ещё, нажмите «Отменить» или «Заново».</translation>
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
</context>
<context>
    <name>PracticeMove</name>
    <message>
        <source>name the vertex decided, as in 4 take</source>
        <translation>назовите вершину, о которой решение, например 4 take</translation>
    </message>
    <message>
        <source>name the vertex removed, as in 3 joint</source>
        <translation>назовите удаляемую вершину, например 3 joint</translation>
    </message>
    <message>
        <source>a move decides one vertex</source>
        <translation>ход решает об одной вершине</translation>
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
        <translation>none пишется в строке один</translation>
    </message>
    <message>
        <source>%1 is not a move here: %2</source>
        <translation>%1 — здесь не ход: %2</translation>
    </message>
    <message>
        <source>say whether the vertex is a joint, as in 3 joint or 3 not</source>
        <translation>скажите, точка сочленения ли вершина, например 3 joint или 3 not</translation>
    </message>
    <message>
        <source>there is no task %1 to practise</source>
        <translation>задачи %1 для практики нет</translation>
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
            <numerusform>Ещё нет: из остова выходит %n ребро.</numerusform>
            <numerusform>Ещё нет: из остова выходят %n ребра.</numerusform>
            <numerusform>Ещё нет: из остова выходят %n рёбер.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a loop, and a tree has none.</source>
        <translation>%1 — петля, а в остове петель нет.</translation>
    </message>
    <message>
        <source>%1 is the lightest edge of the whole graph, but it does not leave the tree: neither of its ends is in it. This course&apos;s program grows the tree from vertex 1; starting from the lightest edge gives a tree of the same weight, but not these steps.</source>
        <translation>Ребро %1 — самое лёгкое во всём графе, но оно не выходит из остова: ни один его конец не лежит в остове. Программа этого курса растит остов от вершины 1; начало с самого лёгкого ребра даёт остов того же веса, но не эти шаги.</translation>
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
        <translation>Вершину %1 можно не брать, а метод сначала пробует не брать вершину и лишь потом берёт её: и без неё перебор приходит к максимальному независимому множеству.</translation>
    </message>
    <message>
        <source>Vertex %1 can be left out, and the method leaves a vertex out before it takes it: with it left out the search still ends in a maximal independent set, such as %2.</source>
        <translation>Вершину %1 можно не брать, а метод сначала пробует не брать вершину и лишь потом берёт её: и без неё перебор приходит к максимальному независимому множеству, например %2.</translation>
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
        <translation>Ещё нет: впереди минимальная опора %1.</translation>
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
        <source>Vertex %1 has a loop, and no edge joins it to a vertex outside your set; the vertices outside a minimal support form a maximal independent set, which every vertex of the support has a neighbour in.</source>
        <translation>У вершины %1 есть петля, и ни одно ребро не соединяет её с вершиной вне вашего множества; вершины вне минимальной опоры образуют максимальное независимое множество, и у каждой вершины опоры есть в нём сосед.</translation>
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
        <translation>%1 — тоже увеличивающая цепь; расстановка меток находит %2, и паросочетание перестраивается вдоль неё.</translation>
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
    <name>TaskTutor</name>
    <message>
        <source>The tree&apos;s edges as i-j (several to a line, or i j one to a line), or its weight matrix of n rows; # starts a comment.</source>
        <translation>Рёбра остова в виде i-j (по нескольку в строке или по одному в строке как i j) или его матрица весов из n строк; # начинает комментарий.</translation>
    </message>
    <message>
        <source>a move names an edge, such as 2-5, or none</source>
        <translation>ход называет ребро, например 2-5, или none</translation>
    </message>
    <message>
        <source>Every minimal support, one per line, e.g. 1 3 4 ({} is the empty one): the answer is the whole list. Check one support checks a single one.</source>
        <translation>Все минимальные опоры, по одной в строке, например 1 3 4 ({} — пустая опора): ответ — весь список. «Проверить одну опору» проверяет одну опору.</translation>
    </message>
    <message>
        <source>a move names a vertex and leave or take, such as 4 take, or a support, such as {1, 3}, or none</source>
        <translation>ход называет вершину и leave или take, например 4 take, или опору, например {1, 3}, или none</translation>
    </message>
    <message>
        <source>The matched pairs as i-j, a first-part vertex and a second-part vertex numbered on from the first part, as in the report; # starts a comment.</source>
        <translation>Пары паросочетания в виде i-j: вершина первой доли и вершина второй доли, пронумерованная вслед за первой долей, как в отчёте; # начинает комментарий.</translation>
    </message>
    <message>
        <source>a move names the vertices of a path, such as 2 5 1 6, or none</source>
        <translation>ход называет вершины цепи, например 2 5 1 6, или none</translation>
    </message>
    <message>
        <source>The joints as a list of vertices, e.g. 2 5; leave it empty for a graph without joints.</source>
        <translation>Точки сочленения списком вершин, например 2 5; для графа без точек сочленения оставьте ответ пустым.</translation>
    </message>
    <message>
        <source>a move names a vertex and joint or not, such as 3 joint</source>
        <translation>ход называет вершину и joint или not, например 3 joint</translation>
    </message>
</context>
</TS>
