<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>Закономерность: %1</translation>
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
        <translation>ловушка ближнего</translation>
    </message>
    <message>
        <source>global-trap</source>
        <translation>ловушка порядка</translation>
    </message>
    <message>
        <source>several-sizes</source>
        <translation>разные размеры</translation>
    </message>
    <message>
        <source>forced-take</source>
        <translation>вынужденный выбор</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>петля</translation>
    </message>
    <message>
        <source>greedy-short</source>
        <translation>жадный недобор</translation>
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
        <translation>степень обманчива</translation>
    </message>
    <message>
        <source>leaf-joint</source>
        <translation>точка у висячей</translation>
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
        <translation>Если наращивать остов только от последней добавленной вершины, получится остов большего веса</translation>
    </message>
    <message>
        <source>The graph has the globally lightest edge order differs from Prim&apos;s</source>
        <translation>Порядок рёбер по возрастанию веса во всём графе отличается от порядка, в котором их берёт метод Прима</translation>
    </message>
    <message>
        <source>The graph has minimal supports of different sizes</source>
        <translation>У графа есть минимальные опоры разных размеров</translation>
    </message>
    <message>
        <source>The graph has a vertex the search must take, or another would be left with no chosen neighbour</source>
        <translation>В графе есть вершина, которую перебор обязан взять, иначе у другой вершины не останется выбранного соседа</translation>
    </message>
    <message>
        <source>The graph has a loop</source>
        <translation>В графе есть петля</translation>
    </message>
    <message>
        <source>The graph has the greedy pass is not largest</source>
        <translation>Жадный проход не даёт наибольшего паросочетания</translation>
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
        <translation>В графе есть вершина наибольшей степени, не являющаяся точкой сочленения</translation>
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
        <translation>Открыть в Практике</translation>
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
        <translation>Самому сделать шаги метода на новом графе, каждый с проверкой</translation>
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
        <source>Legend</source>
        <translation>Обозначения</translation>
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
        <source>The session&apos;s move &apos;%1&apos; cannot be read</source>
        <translation>Не удаётся прочитать ход сеанса «%1»</translation>
    </message>
    <message>
        <source>The session&apos;s moves do not give its score: the file has been changed</source>
        <translation>Ходы сеанса не дают записанного в нём счёта: файл был изменён</translation>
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
        <translation>Сначала спроси меня</translation>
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
        <translation>Делать каждый шаг самому: каждый ход проверяется и объясняется</translation>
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
        <source>All %1 steps done</source>
        <translation>Все шаги сделаны: %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Шаг %1</translation>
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
        <translation>Сохранённый сеанс открыт только для просмотра: чтобы делать ходы, займитесь практикой на проекте.</translation>
    </message>
    <message>
        <source>Predictions are not saved: choose Practice to save a session.</source>
        <translation>Предсказания не сохраняются: чтобы сохранить сеанс, выберите Практику.</translation>
    </message>
    <message>
        <source>There is no practice to save: choose Practice and make a move first.</source>
        <translation>Сохранять нечего: сначала выберите Практику и сделайте ход.</translation>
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
</context>
</TS>
