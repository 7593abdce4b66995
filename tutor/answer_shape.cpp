#include "tutor/answer_shape.h"

#include "tutor/answer_text.h"
#include "tutor/task_tutor.h"

namespace kv {

const std::string kShapeNoDash = "'-' names no vertex here";

AnswerShape ReadAnswerShape(int task, const CBaseGraph& graph, std::string_view answer, int line)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor || !tutor->Reads(graph))
        return {};
    try {
        return tutor->ReadShape(graph, answer, line);
    } catch (const AnswerSyntaxError&) {
        return {};
    }
}

} // namespace kv
