<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>FirstTaskSteps</name>
    <message>
        <source>Start with vertex 1 alone in the tree: this course&apos;s program grows the tree from vertex 1, while the task&apos;s description starts from the lightest edge of the whole graph; both give a tree of the same weight, by other steps.</source>
        <translation>Начинаем с остова из одной вершины 1: программа этого курса строит остов от вершины 1, а в описании задачи построение начинается с самого лёгкого ребра всего графа; оба способа дают остов одного веса, но разными шагами.</translation>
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
        <translation>Самое лёгкое ребро из остова</translation>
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
        <translation>Считаем компоненты связности всего графа: это базовое число.</translation>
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
        <translation>Если компонент больше базового числа, r — точка сочленения; иначе нет.</translation>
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
            <numerusform>У всего графа %n компонента связности: %1; это базовое число.</numerusform>
            <numerusform>У всего графа %n компоненты связности: %1; это базовое число.</numerusform>
            <numerusform>У всего графа %n компонент связности: %1; это базовое число.</numerusform>
        </translation>
    </message>
    <message>
        <source>Without vertex %1: no component, not more than the base count %2, so vertex %1 is not a joint.</source>
        <translation>Без вершины %1: компонент нет, это не больше базового числа %2, поэтому вершина %1 не является точкой сочленения.</translation>
    </message>
    <message numerus="yes">
        <source>Without vertex %1: %n component (%2), more than the base count %3, so vertex %1 is a joint.|Without vertex %1: %n components (%2), more than the base count %3, so vertex %1 is a joint.</source>
        <translation>
            <numerusform>Без вершины %1: %n компонента (%2), это больше базового числа %3, поэтому вершина %1 — точка сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компоненты (%2), это больше базового числа %3, поэтому вершина %1 — точка сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компонент (%2), это больше базового числа %3, поэтому вершина %1 — точка сочленения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without vertex %1: %n component (%2), not more than the base count %3, so vertex %1 is not a joint.|Without vertex %1: %n components (%2), not more than the base count %3, so vertex %1 is not a joint.</source>
        <translation>
            <numerusform>Без вершины %1: %n компонента (%2), это не больше базового числа %3, поэтому вершина %1 не является точкой сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компоненты (%2), это не больше базового числа %3, поэтому вершина %1 не является точкой сочленения.</numerusform>
            <numerusform>Без вершины %1: %n компонент (%2), это не больше базового числа %3, поэтому вершина %1 не является точкой сочленения.</numerusform>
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
        <translation>Возврат к вершине %1, частичное решение %2: все множества без неё найдены; с ней максимального независимого множества не получить, поэтому возвращаемся дальше.</translation>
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
        <translation>рассмотренные рёбра из остова</translation>
    </message>
    <message>
        <source>vertices out of reach</source>
        <translation>недостижимые вершины</translation>
    </message>
    <message>
        <source>lightest crossing weight</source>
        <translation>наименьший вес ребра из остова</translation>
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
        <translation>уровень метки</translation>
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
    <name>TaskTutor</name>
    <message>
        <source>The tree&apos;s edges as i-j (several to a line, or i j one to a line), or its weight matrix of n rows; # starts a comment.</source>
        <translation>Рёбра остова в виде i-j (по нескольку в строке) или i j (по одному в строке), либо его матрица весов из n строк; # начинает комментарий.</translation>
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
        <translation>ход называет вершину и leave или take, например 4 take, либо опору, например {1, 3}, либо none</translation>
    </message>
    <message>
        <source>The matched pairs as i-j, a first-part vertex and a second-part vertex numbered on from the first part, as in the report; # starts a comment.</source>
        <translation>Пары паросочетания в виде i-j: вершина первой доли и вершина второй доли, чьи номера продолжают нумерацию первой доли, как в отчёте; # начинает комментарий.</translation>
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
        <translation>Метки, расставленные от свободных вершин первой доли, не доходят ни до одной свободной вершины второй доли.</translation>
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
        <translation>Не совсем: это %1. Причина такова: %2</translation>
    </message>
</context>
</TS>
