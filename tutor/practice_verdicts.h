#pragma once

#include "tutor/practice_click.h"
#include "tutor/practice_session.h"

#include <string>
#include <vector>

// The pieces every task's practice rules build their verdicts from.
namespace kv::practice {

MoveVerdict Verdict(MoveVerdict::Outcome what, VerdictKind kind, std::string text);
MoveVerdict Wrong(VerdictKind kind, std::string text);
bool Unscored(VerdictKind kind);
std::string Weighted(int i, int j, int weight);
std::string NotAnEdgeText(int i, int j);
std::string PathText(const std::vector<int>& path);
std::string SetText(const std::vector<int>& vertices);
std::string ComponentsText(const std::vector<std::vector<int>>& components);
MoveVerdict Right(const Step& step);
MoveVerdict Marked(MoveVerdict verdict, std::vector<int> vertices, std::vector<StepEdge> edges = {});
std::vector<StepEdge> PathEdges(const std::vector<int>& path);

// "1, 3, 4".
std::string VertexList(const std::vector<int>& vertices);
// "Edges cross there: choose 1-3 or 2-4 from the menu."
std::string CrossingWord(const std::vector<PictureTarget>& choices);

} // namespace kv::practice
