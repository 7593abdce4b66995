#include "ui/KV_AboutTask4.h"

#include <QCoreApplication>

namespace kv {

TAboutTask4Form* AboutTask4Form = nullptr;

namespace {

const char* const kText[] = {
    "   Теория:",
    "Вершина графа называется точкой сочленения, если её удаление увеличивает число компонент связности графа.",
    "",
    "   Алгоритм Quorbel'а:",
    "1. Находим все компоненты связности графа.",
    "2. Для каждой вершины каждой компоненты, содержащей более двух вершин: если удаление этой вершины вместе со всеми "
    "инцидентными ей рёбрами нарушает связность её компоненты, то вершина является точкой сочленения.",
    "",
    "   Формулировка задачи:",
    "Найти все точки сочленения заданного графа.",
    "Данные: матрица смежности A(G) графа G.",
    "Результат: список всех точек сочленения графа G.",
};

} // namespace

TAboutTask4Form::TAboutTask4Form()
    : TTaskDescriptionForm(QCoreApplication::translate("TaskDescriptionForm", "About Task4..."), kText, false)
{
    setObjectName(QStringLiteral("AboutTask4Form"));
}

} // namespace kv
