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
    <name>StepLegend</name>
    <message>
        <source>edges the labels came along</source>
        <translation>рёбра, по которым пришли метки</translation>
    </message>
    <message>
        <source>edges joining the matching</source>
        <translation>рёбра, входящие в паросочетание</translation>
    </message>
    <message>
        <source>edges leaving the matching</source>
        <translation>рёбра, выходящие из паросочетания</translation>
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
        <translation>Пометить меткой 1 каждую ещё свободную вершину первой доли.</translation>
    </message>
    <message>
        <source>From the vertices of level k, label k + 1 the unlabelled vertices reached along an unmatched edge from the first part or a matched edge from the second part; a free second-part vertex reaches the sink.</source>
        <translation>Из вершин уровня k пометить меткой k + 1 непомеченные вершины, в которые ведёт ребро вне паросочетания из первой доли или ребро паросочетания из второй доли; из свободной вершины второй доли метка доходит до стока.</translation>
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
        <translation>Если сток не помечен, паросочетание наибольшее: непомеченные вершины первой доли и помеченные вершины второй доли покрывают все рёбра, то есть образуют опору, и их столько же, сколько рёбер в паросочетании.</translation>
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
        <translation>Итерация %1: метки не доходят до стока, а в графе нет рёбер, поэтому пустое паросочетание наибольшее.</translation>
    </message>
    <message numerus="yes">
        <source>Iteration %1: the labels do not reach the sink, so the matching of %n edge is largest: the unlabelled first-part and labelled second-part vertices %2 cover every edge and are as many.|Iteration %1: the labels do not reach the sink, so the matching of %n edges is largest: the unlabelled first-part and labelled second-part vertices %2 cover every edge and are as many.</source>
        <translation>
            <numerusform>Итерация %1: метки не доходят до стока, поэтому паросочетание из %n ребра наибольшее: непомеченные вершины первой доли и помеченные вершины второй доли %2 покрывают все рёбра, и их столько же.</numerusform>
            <numerusform>Итерация %1: метки не доходят до стока, поэтому паросочетание из %n рёбер наибольшее: непомеченные вершины первой доли и помеченные вершины второй доли %2 покрывают все рёбра, и их столько же.</numerusform>
            <numerusform>Итерация %1: метки не доходят до стока, поэтому паросочетание из %n рёбер наибольшее: непомеченные вершины первой доли и помеченные вершины второй доли %2 покрывают все рёбра, и их столько же.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Iteration %1: the labels reach the sink along the path %2; flipping it gives %n pair: %3.|Iteration %1: the labels reach the sink along the path %2; flipping it gives %n pairs: %3.</source>
        <translation>
            <numerusform>Итерация %1: метки доходят до стока по цепи %2; после перестройки паросочетания вдоль неё получена %n пара: %3.</numerusform>
            <numerusform>Итерация %1: метки доходят до стока по цепи %2; после перестройки паросочетания вдоль неё получены %n пары: %3.</numerusform>
            <numerusform>Итерация %1: метки доходят до стока по цепи %2; после перестройки паросочетания вдоль неё получено %n пар: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (из %2)</translation>
    </message>
    <message>
        <source>Iteration %1, level 1: no first-part vertex is free, so nothing is labelled.</source>
        <translation>Итерация %1, уровень 1: свободных вершин в первой доле нет, поэтому ничего не помечено.</translation>
    </message>
    <message>
        <source>Level %1: no new vertex can be labelled, so the labels do not reach the sink.</source>
        <translation>Уровень %1: новых меток поставить нельзя, поэтому метки не доходят до стока.</translation>
    </message>
    <message>
        <source>Level %1: unmatched edges from the first part label %2.</source>
        <translation>Уровень %1: по рёбрам вне паросочетания из первой доли помечены: %2.</translation>
    </message>
    <message>
        <source>Level %1: unmatched edges from the first part label %2; %3 is free, so the labels reach the sink.</source>
        <translation>Уровень %1: по рёбрам вне паросочетания из первой доли помечены: %2; вершина %3 свободна, поэтому метки доходят до стока.</translation>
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
        <translation>Метка</translation>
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
        <translation>Итерация %1, уровень 1: свободная вершина первой доли %2 получает метку 1.</translation>
    </message>
    <message>
        <source>Iteration %1, level 1: the free first-part vertices %2 are labelled 1.</source>
        <translation>Итерация %1, уровень 1: свободные вершины первой доли %2 получают метку 1.</translation>
    </message>
</context>
</TS>
